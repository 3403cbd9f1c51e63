// SPDX-License-Identifier: GPL-3.0-or-later
// Names for assistive technology of the about window's controls, in the user's language.
#pragma once

#include "model/window_definition.h"

namespace kelora {

// The name and description of an about-window control; empty for the pictures around it.
AccessibleText aboutAccessibleText(const ControlSpec &control);

} // namespace kelora
