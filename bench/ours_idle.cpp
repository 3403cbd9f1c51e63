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
#include <QTimer>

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

    double cpuBefore = 0;
    bool measuring = false;
    onNextPaint(portal, [&] {
        QTimer::singleShot(1000, &app, [&] {
            measuring = true;
            cpuBefore = cpuSeconds();
            QTimer::singleShot(seconds * 1000, &app, [&] {
                const Form *shown = windows.find(WindowId::Frmkel);
                if (!shown || !shown->isVisible()) {
                    std::fprintf(stderr, "the portal window left the screen\n");
                    QCoreApplication::exit(1);
                    return;
                }
                report(QStringLiteral("idle_cpu_s"), cpuSeconds() - cpuBefore);
                report(QStringLiteral("peak_rss_kib"), double(peakRssKiB()));
                QCoreApplication::exit(0);
            });
        });
    });
    QTimer::singleShot(30000, &app, [&] {
        if (!measuring) {
            std::fprintf(stderr, "the portal window was not shown within 30 s\n");
            QCoreApplication::exit(1);
        }
    });
    return windows.Run();
}
