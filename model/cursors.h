// SPDX-License-Identifier: GPL-3.0-or-later
// Pointer shapes of the window descriptions.
#pragma once

#include "model/window_spec.h"

#include <QCursor>

namespace kelora {

// The icon pointer: a small square within a square, its hot spot in the middle.
QCursor iconCursor();

QCursor cursorFor(MousePointer pointer);

} // namespace kelora
