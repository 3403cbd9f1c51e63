// Kelora's idle cost: the program starts exactly as it always does (the portal window loads
// hidden and the first hand-over shows it about seven seconds later); from one second after
// the portal window's first paint, the CPU time of SECS seconds is measured while it stays on
// the screen with all its timers running.
//
//   kelora-bench-idle SECS
#include "app/program_start.h"
#include "app/qt_platform.h"
#include "app/window_manager.h"
#include "bench/bench_support.h"
#include "model/form.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    using namespace kelora;
    using namespace kelora::bench;
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelora-bench-idle SECONDS\n");
        return 2;
    }
    const int seconds = std::atoi(argv[1]);

    // The program's own start-up.
    QApplication app(argc, argv);
    const std::jthread fontList = startProgram();
    QtPlatform platform;
    WindowManager windows(platform);
    Form &portal = windows.Get(WindowId::Frmkel);

    // The portal window is painted first at the hand-over, some seven seconds after the start.
    measureIdleFromNextPaint(portal, seconds, 30, [&windows] {
        const Form *shown = windows.find(WindowId::Frmkel);
        return shown && shown->isVisible() ? QString()
                                           : QStringLiteral("the portal window left the screen");
    });
    return windows.Run();
}
