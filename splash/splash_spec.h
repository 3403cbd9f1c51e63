// SPDX-License-Identifier: GPL-3.0-or-later
// The description of the splash window.
#pragma once

#include "model/window_spec.h"

namespace kelora {

const WindowSpec &splashSpec();

// The places in the description of the controls that the handlers use: Form1::Label1 is the
// splash window's Label1.
namespace Form1 {
extern const std::size_t Label1;   // "Loading"
extern const std::size_t Picture2; // the progress bar
} // namespace Form1

} // namespace kelora
