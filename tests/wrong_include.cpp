// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled with the portal window's include rules by the wrong_include_fails test: a window
// folder may use the window model, never the application that assembles the windows, so this
// include must not be found.
#include "model/form.h"
#include "app/window_manager.h"
