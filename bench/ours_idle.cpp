// SPDX-License-Identifier: GPL-3.0-or-later
// Kelora idle: the program starts exactly as it always does (the portal window loads hidden
// and the first hand-over shows it about seven seconds later); from one second after the
// portal window's first paint, the CPU time and the wake-ups of each thread are measured over
// SECS seconds while it stays on the screen with all its timers running; then, over
// STATE_SECS seconds each, minimised through its own minimise image and hidden behind the
// about window through the about button, as a user would leave it.
//
//   kelora-bench-idle SECS [STATE_SECS]     (STATE_SECS 0: shown only)
#include "bench/bench_support.h"
#include "bench/started_program.h"
#include "model/form.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    using namespace kelora;
    using namespace kelora::bench;
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: kelora-bench-idle SECONDS [STATE_SECONDS]\n");
        return 2;
    }
    const int seconds = std::atoi(argv[1]);
    const int stateSeconds = argc == 3 ? std::atoi(argv[2]) : 0;

    // The program's own start-up.
    StartedProgram program(argc, argv);
    WindowManager &windows = program.windows;
    Form &portal = windows.Get(WindowId::Frmkel);

    // The states are reached through the window's own handlers, as a click would run them.
    const auto click = [&windows](QStringView control) {
        Form &shown = windows.Get(WindowId::Frmkel);
        shown.dispatch(&shown.control(control), Event::Click);
    };
    std::vector<IdleState> states{{.name = QStringLiteral("shown"), .seconds = seconds}};
    if (stateSeconds > 0) {
        states.push_back({.name = QStringLiteral("minimised"),
                          .seconds = stateSeconds,
                          .enter = [&click] { click(u"Image6"); }});
        states.push_back({.name = QStringLiteral("hidden"),
                          .seconds = stateSeconds,
                          .enter = [&click] { click(u"Command43"); }});
    }

    // The portal window is painted first at the hand-over, some seven seconds after the start.
    measureIdleFromNextPaint(portal, states, 30, [&windows](const QString &state) {
        const Form *shown = windows.find(WindowId::Frmkel);
        if (!shown)
            return QStringLiteral("the portal window was unloaded");
        if (state == QLatin1String("hidden")) {
            const Form *about = windows.find(WindowId::Form2);
            if (!about || !about->isVisible())
                return QStringLiteral("the about window is not on the screen");
        }
        return windowStateFault(*shown, state);
    });
    return windows.Run();
}
