// SPDX-License-Identifier: GPL-3.0-or-later
// The portal window with its handlers.
#pragma once

#include "model/window_definition.h"

namespace kelora {

const WindowDefinition &portalWindow();

} // namespace kelora
