// The about window with its handler.
#pragma once

#include "model/window_definition.h"

namespace kelora {

const WindowDefinition &aboutWindow();

} // namespace kelora
