// SPDX-License-Identifier: GPL-3.0-or-later
// What every start of the program does between making the application object and loading its
// first window. The program and the start-up benchmarks share it, so that they measure the
// same start.
#pragma once

#include <thread>

namespace kelora {

// Names the program, sets its window rules and default icon, and starts filling the font list
// in the background. Call once, right after the application object is made; the returned
// thread must be destroyed (it joins) before the application object.
[[nodiscard]] std::jthread startProgram();

} // namespace kelora
