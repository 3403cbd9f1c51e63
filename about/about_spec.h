// SPDX-License-Identifier: GPL-3.0-or-later
// The description of the about window.
#pragma once

#include "model/window_spec.h"

namespace kelora {

const WindowSpec &aboutSpec();

} // namespace kelora
