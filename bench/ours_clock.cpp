// SPDX-License-Identifier: GPL-3.0-or-later
// How late the clock readout shows a new second: with the portal window on the screen as the
// program shows it, every paint of the window that covers the time label and shows a new
// caption is stamped with the wall clock's milliseconds past the second it shows. On a virtual
// display the window's paint is what reaches the screen: it goes to the display right after,
// with nothing between that waits on the program's timers.
//
//   kelora-bench-clock SECS
#include "bench/bench_support.h"
#include "bench/started_program.h"
#include "model/form.h"
#include "portal/portal_spec.h"
#include "portal/readout_text.h"

#include <QApplication>

#include <QDateTime>
#include <QPaintEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace kelora;

// Stamps each paint of a new time: how many milliseconds after the start of the second the
// readout shows, by the wall clock (a paint that shows the second before counts from that
// second, so a whole second late reads as 1000 ms and more).
class ClockWatcher : public QObject
{
public:
    explicit ClockWatcher(Form &window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
    }

    std::vector<double> lateMs;
    int stale = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_window || event->type() != QEvent::Paint)
            return false;
        const Control &label = m_window.at(Frmkel::Label3);
        if (!static_cast<QPaintEvent *>(event)->region().intersects(label.pixelRect())
            || label.caption() == m_shown)
            return false;
        // Microseconds: a zone's offset is whole minutes, so the fraction of the local second
        // is the fraction of the UTC second.
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
        const double msIntoSecond = double(us % 1'000'000) / 1000.0;
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(us / 1000);
        m_shown = label.caption();
        if (m_shown == readoutTime(QLocale(), now.time())) {
            lateMs.push_back(msIntoSecond);
        } else if (m_shown == readoutTime(QLocale(), now.addSecs(-1).time())) {
            lateMs.push_back(1000 + msIntoSecond);
            ++stale;
        }
        return false;
    }

private:
    Form &m_window;
    QString m_shown;
};

} // namespace

int main(int argc, char *argv[])
{
    using namespace kelora::bench;
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    StartedProgram program(argc, argv);
    WindowManager &windows = program.windows;
    Form &portal = windows.Get(WindowId::Frmkel);
    ClockWatcher watcher(portal);

    if (!waitForFirstHandOver(portal))
        return 1;
    waitMs(1000);
    watcher.lateMs.clear();
    waitMs(seconds * 1000);
    if (watcher.lateMs.size() < std::size_t(seconds) / 2) {
        std::fprintf(stderr, "%zu new times painted in %d s\n", watcher.lateMs.size(), seconds);
        return 1;
    }
    std::vector<double> sorted = watcher.lateMs;
    std::ranges::sort(sorted);
    report(QStringLiteral("clock_late_median_ms"), median(sorted));
    report(QStringLiteral("clock_late_p90_ms"), sorted[(sorted.size() * 9 + 9) / 10 - 1]);
    report(QStringLiteral("clock_seconds_shown"), double(sorted.size()));
    report(QStringLiteral("clock_stale"), watcher.stale);
    return 0;
}
