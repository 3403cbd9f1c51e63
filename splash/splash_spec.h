// The description of the splash window.
#pragma once

#include "model/window_spec.h"

namespace kelora {

const WindowSpec &splashSpec();

} // namespace kelora
