// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window with its handlers.
#pragma once

#include "model/window_definition.h"

namespace kelora {

const WindowDefinition &splashWindow();

} // namespace kelora
