// SPDX-License-Identifier: GPL-3.0-or-later
// What every start of the program does between making the application object and loading its
// first window. The program and the start-up benchmarks share it, so that they measure the
// same start.
#pragma once

#include <thread>

namespace kelora {

// Settings for the window system that the application object reads as it connects: made for
// its making, and taken back once it is made, so that the programs Kelora starts (the web
// browser) do not inherit them. Kelora repaints a few small places a second (the clock, a
// caption); on X11 the toolkit's shared-memory path makes each such repaint a round trip whose
// completion wakes two threads, where sending the few pixels over the connection wakes none.
// So that path is off, unless the user's environment says otherwise (QT_XCB_NO_MITSHM).
class WindowSystemSettings
{
public:
    WindowSystemSettings();
    ~WindowSystemSettings();
    WindowSystemSettings(const WindowSystemSettings &) = delete;
    WindowSystemSettings &operator=(const WindowSystemSettings &) = delete;

private:
    bool m_made = false;
};

// Names the program, sets its window rules and default icon, and starts filling the font list
// in the background. Call once, right after the application object is made; the returned
// thread must be destroyed (it joins) before the application object.
[[nodiscard]] std::jthread startProgram();

} // namespace kelora
