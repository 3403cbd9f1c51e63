// The description of the about window.
#pragma once

#include "model/window_spec.h"

namespace kelora {

const WindowSpec &aboutSpec();

} // namespace kelora
