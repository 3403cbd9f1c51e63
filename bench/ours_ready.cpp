// SPDX-License-Identifier: GPL-3.0-or-later
// Kelora's time to a ready portal window: the program starts as it always does, builds the
// portal window with every control and picture, shows it and paints it once; the moment of
// that paint is printed for the driver, which knows when the process was started.
#include "bench/bench_support.h"
#include "bench/started_program.h"
#include "model/form.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    using namespace kelora;
    using namespace kelora::bench;
    StartedProgram program(argc, argv);
    WindowManager &windows = program.windows;
    Form &portal = windows.Get(WindowId::Frmkel);
    showAndWaitForFirstPaint(portal);
    const std::int64_t ready = monotonicNs();
    if (portal.controls().size() != 67) {
        std::fprintf(stderr, "the portal window has %zu controls\n", portal.controls().size());
        return 1;
    }
    report(QStringLiteral("ready_ns"), double(ready));
    report(QStringLiteral("peak_rss_kib"), double(peakRssKiB()));
    return 0;
}
