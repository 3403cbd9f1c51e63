// SPDX-License-Identifier: GPL-3.0-or-later
// The program as its main() starts it, for the benchmarks that measure the program itself:
// the window-system settings around the application object, the program's own start, and the
// window manager on the Qt platform. Declared first thing in main(), it lives as the program
// would.
#pragma once

#include "app/program_start.h"
#include "app/qt_platform.h"
#include "app/window_manager.h"
#include "bench/bench_support.h"
#include "model/form.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <thread>

namespace kelora::bench {

struct StartedProgram
{
    StartedProgram(int &argc, char **argv) : app(argc, argv), fontList(startProgram())
    {
        settings.reset(); // read by the application object as it connected
    }

    std::optional<WindowSystemSettings> settings{std::in_place};
    QApplication app;
    std::jthread fontList;
    QtPlatform platform;
    WindowManager windows{platform};
};

// Waits for the first hand-over, which shows the portal window some seven seconds after the
// start; false, having said so, when it does not come within 30 s.
inline bool waitForFirstHandOver(const Form &portal)
{
    if (waitUntil([&portal] { return portal.isVisible(); }, 30000))
        return true;
    std::fprintf(stderr, "the portal window was not shown within 30 s\n");
    return false;
}

} // namespace kelora::bench
