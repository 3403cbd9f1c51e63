// SPDX-License-Identifier: GPL-3.0-or-later
// The about window with its handler.
#pragma once

#include "model/window_definition.h"

namespace kelora {

const WindowDefinition &aboutWindow();

} // namespace kelora
