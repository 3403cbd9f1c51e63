// The description of the portal window.
#pragma once

#include "model/window_spec.h"

namespace kelora {

const WindowSpec &portalSpec();

} // namespace kelora
