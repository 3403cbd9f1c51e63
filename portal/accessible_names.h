// SPDX-License-Identifier: GPL-3.0-or-later
// Names for assistive technology, in the user's language: what each picture button and
// title-strip image of the portal window opens or does.
#pragma once

#include "model/window_definition.h"

namespace kelora {

// The name of a portal control and, for a link button, the address it opens as its
// description; empty for controls that assistive technology need not name.
AccessibleText portalAccessibleText(const ControlSpec &control);

} // namespace kelora
