// SPDX-License-Identifier: GPL-3.0-or-later
// The description of the portal window.
#pragma once

#include "model/window_spec.h"

namespace kelora {

const WindowSpec &portalSpec();

// The places in the description of the controls that the handlers use, named as the
// window's controls are: Frmkel::Label2 is the portal window's Label2.
namespace Frmkel {
extern const std::size_t Label1; // the credit line
extern const std::size_t Label2; // the date
extern const std::size_t Label3; // the time
extern const std::size_t Image1; // the emblem
} // namespace Frmkel

} // namespace kelora
