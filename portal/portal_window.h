// The portal window with its handlers.
#pragma once

#include "model/window_definition.h"

namespace kelora {

const WindowDefinition &portalWindow();

} // namespace kelora
