// SPDX-License-Identifier: GPL-3.0-or-later
// The long run: the program's timers fired directly on a simulated clock, for the first short
// pass of the credit line and then PASSES full passes of 740 ticks each, with every hand-over
// of the splash window on the way. After each full pass the CPU time it took and the resident
// memory are printed, to show that nothing grows.
//
//   kelora-bench-longrun PASSES
#include "app/window_manager.h"
#include "bench/bench_support.h"
#include "model/form.h"
#include "model/platform.h"
#include "model/runtime_error.h"

#include <QApplication>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

using namespace kelora;

// The platform on a simulated clock; it starts a few minutes before midnight, so the
// readout's date changes during the run. The clock keeps no time zone: converting to local
// time on every reading would cost the simulation more than the handlers it drives.
class SimulatedPlatform final : public Platform
{
public:
    bool startProgram(const LaunchRequest &, QString *) override { return true; }
    QDateTime now() const override { return m_start.addMSecs(elapsedMs); }
    void reportError(const RuntimeError &error) override
    {
        std::fprintf(stderr, "unexpected error %d: %s\n", error.number,
                     qPrintable(error.description));
        std::exit(1);
    }
    void reportFatalError(const RuntimeError &error) override { reportError(error); }
    void exit(int) override { }

    qint64 elapsedMs = 0;

private:
    QDateTime m_start{QDate(2025, 3, 7), QTime(23, 55, 0), QTimeZone::utc()};
};

// Fires the timers of the loaded windows when they are due on the simulated clock, in the
// order the windows were loaded and, within a window, in description order. The windows' own
// QTimers are stopped, so only the simulation drives them.
class Simulation
{
public:
    Simulation(WindowManager &windows, SimulatedPlatform &platform)
        : m_windows(windows), m_platform(platform)
    {
        track();
    }

    // Advances to the next moment a timer is due and fires every timer due then.
    void step()
    {
        qint64 next = std::numeric_limits<qint64>::max();
        for (const Entry &entry : m_entries)
            next = std::min(next, entry.due);
        m_platform.elapsedMs = next;
        const std::vector<Entry> due = m_entries;
        for (const Entry &entry : due) {
            if (entry.due != next)
                continue;
            entry.control->form().dispatch(entry.control, Event::Timer);
        }
        for (Entry &entry : m_entries) {
            if (entry.due == next)
                entry.due += entry.interval;
        }
        track();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int loads(WindowId id) const { return m_loads[size_t(id)]; }
    int unloads(WindowId id) const { return m_unloads[size_t(id)]; }

private:
    struct Entry
    {
        WindowId window;
        Control *control;
        qint64 interval;
        qint64 due;
    };

    // Notices windows loaded and unloaded by the last step. A window that is unloaded leaves
    // its slot at once, before it is destroyed.
    void track()
    {
        for (WindowId id : kAllWindows) {
            Form *form = m_windows.find(id);
            Form *&known = m_forms[size_t(id)];
            if (known && form != known) {
                std::erase_if(m_entries, [id](const Entry &entry) { return entry.window == id; });
                known = nullptr;
                ++m_unloads[size_t(id)];
            }
            if (form && !known) {
                known = form;
                ++m_loads[size_t(id)];
                for (Control &control : form->controls()) {
                    if (QTimer *timer = control.timer()) {
                        timer->stop();
                        m_entries.push_back({id, &control, timer->interval(),
                                             m_platform.elapsedMs + timer->interval()});
                    }
                }
            }
        }
    }

    WindowManager &m_windows;
    SimulatedPlatform &m_platform;
    std::vector<Entry> m_entries;
    std::array<Form *, 3> m_forms{};
    std::array<int, 3> m_loads{};
    std::array<int, 3> m_unloads{};
};

} // namespace

int main(int argc, char *argv[])
{
    using namespace kelora::bench;
    const int passes = argc > 1 ? std::atoi(argv[1]) : 10;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    SimulatedPlatform platform;
    WindowManager windows(platform);
    windows.Get(WindowId::Frmkel);
    Simulation simulation(windows, platform);

    // The first, short pass: the first restart comes on the fourth credit-line tick.
    while (simulation.loads(WindowId::Form1) < 1)
        simulation.step();
    for (int pass = 1; pass <= passes; ++pass) {
        const double cpuBefore = cpuSeconds();
        while (simulation.loads(WindowId::Form1) < pass + 1)
            simulation.step();
        report(QStringLiteral("pass_cpu_s"), cpuSeconds() - cpuBefore);
        report(QStringLiteral("pass_rss_kib"), double(currentRssKiB()));
    }

    // Every restart before the last was handed over, and the portal window is on the screen.
    Form *portal = windows.find(WindowId::Frmkel);
    if (simulation.unloads(WindowId::Form1) != passes || !portal || !portal->isVisible()
        || portal->control(u"Label1").left() != 7380.0f) {
        std::fprintf(stderr, "the long run went wrong: %d hand-overs\n",
                     simulation.unloads(WindowId::Form1));
        return 1;
    }
    report(QStringLiteral("handovers"), simulation.unloads(WindowId::Form1));
    report(QStringLiteral("simulated_s"), platform.elapsedMs / 1000.0);
    report(QStringLiteral("peak_rss_kib"), double(peakRssKiB()));
    return 0;
}
