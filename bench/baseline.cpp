// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline the figures are measured against: a plain frameless Qt window of the portal
// window's size that shows the same background picture, with no timers and no controls.
//
//   kelora-baseline --ready      shows the window, prints the moment of its first paint and
//                                its peak memory, and ends
//   kelora-baseline --idle SECS [--states SECS2] [--tick MS]
//                                shows the window, then prints the CPU time and the wake-ups
//                                of each thread over SECS seconds of idling; with --states,
//                                also over SECS2 seconds minimised and SECS2 seconds hidden;
//                                then the peak memory, and ends. --tick MS adds one timer of
//                                MS milliseconds that does nothing: the floor of any program
//                                that ticks at that rate
#include "bench/bench_support.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {

// The portal window's client area in pixels.
constexpr QSize kWindowSize(986, 685);

class PlainWindow : public QWidget
{
public:
    PlainWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
          m_background(QStringLiteral(":/baseline/portal.window.picture.jpg"))
    {
        setFixedSize(kWindowSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
    }

private:
    QPixmap m_background;
};

} // namespace

int main(int argc, char *argv[])
{
    using namespace kelora::bench;
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    PlainWindow window;
    if (args.contains(QLatin1String("--ready"))) {
        showAndWaitForFirstPaint(window);
        report(QStringLiteral("ready_ns"), double(monotonicNs()));
        report(QStringLiteral("peak_rss_kib"), double(peakRssKiB()));
        return 0;
    }
    const int idle = args.indexOf(QLatin1String("--idle"));
    if (idle < 0 || idle + 1 >= args.size()) {
        std::fprintf(stderr,
                     "usage: kelora-baseline --ready | --idle SECONDS [--states SECONDS] "
                     "[--tick MS]\n");
        return 2;
    }
    const int seconds = args.at(idle + 1).toInt();
    QTimer tick;
    if (const qsizetype at = args.indexOf(QLatin1String("--tick"));
        at >= 0 && at + 1 < args.size()) {
        tick.setInterval(args.at(at + 1).toInt());
        tick.start();
    }
    // Measured from one second after the first paint, in the same states as Kelora. Hidden,
    // the plain window has no other window to show in its place; a shown idle window costs
    // nothing of its own.
    std::vector<IdleState> states{{.name = QStringLiteral("shown"), .seconds = seconds}};
    if (const qsizetype at = args.indexOf(QLatin1String("--states"));
        at >= 0 && at + 1 < args.size() && args.at(at + 1).toInt() > 0) {
        const int stateSeconds = args.at(at + 1).toInt();
        states.push_back({.name = QStringLiteral("minimised"),
                          .seconds = stateSeconds,
                          .enter = [&window] { window.showMinimized(); }});
        states.push_back({.name = QStringLiteral("hidden"),
                          .seconds = stateSeconds,
                          .enter = [&window] { window.hide(); }});
    }
    measureIdleFromNextPaint(window, states, 30, [&window](const QString &state) {
        return windowStateFault(window, state);
    });
    window.show();
    return QCoreApplication::exec();
}
