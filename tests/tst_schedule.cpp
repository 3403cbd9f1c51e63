// SPDX-License-Identifier: GPL-3.0-or-later
// The timer layer changes when the program wakes, never what a user sees. One seeded minute of
// program time (pointer moves, a minimise and restore, the first hand-over) runs through two
// programs on the same settable clock: one with every timer ticking at its interval (the plain
// schedule) and one as the program schedules its timers. Every 100 ms of program time while the
// portal window is on the screen, every control's caption, place and visibility must agree; and
// at every step the launches, the windows' states and the error reports.
#include "testsupport.h"

#include "about/about_window.h"
#include "portal/portal_clock.h"
#include "portal/portal_window.h"
#include "splash/splash_window.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <map>
#include <vector>

using namespace kelora;

namespace {

// The samples fall every 100 ms, 50 ms after each change of the wall-clock second: the plain
// schedule's clock, which ticks every 15 ms, shows a new second up to 15 ms late, and the
// samples do not count that lag of the reference against the program (whose clock is at most
// a millisecond late).
const QDateTime kStart(QDate(2026, 12, 13), QTime(7, 38, 22, 950));

// The program's windows with every timer ticking at its interval, in and out of sight: the
// portal window without its clock.
WindowManager::Definitions everyTick()
{
    static WindowDefinition portal = portalWindow();
    portal.setUp = nullptr;
    return {&portal, &splashWindow(), &aboutWindow()};
}

// A program whose timers tick on program time: a running timer's tick is due one interval
// after it was started (or after its last tick), and due ticks run in the order the timers
// were started, as the event loop runs them. Every timer of a window counts, its controls'
// and the clocks that run some of them.
class Program
{
public:
    explicit Program(WindowManager::Definitions definitions) : windows(platform, definitions)
    {
        platform.clock = kStart;
    }

    // Program time `now` (ms from the start): the clock moves on and every due tick runs.
    void runUntil(qint64 now)
    {
        platform.clock = kStart.addMSecs(now);
        for (;;) {
            notice(now);
            QTimer *next = nullptr;
            for (auto &[order, entry] : m_timers) {
                if (entry.due <= now && (!next || entry.due < m_timers[m_order[next]].due))
                    next = entry.timer;
            }
            if (!next)
                break;
            if (next->isSingleShot()) // spent as it fires; started again, it is new
                m_timers.erase(m_order.take(next));
            else
                m_timers[m_order[next]].due += next->interval();
            HeldTicks::deliver(next);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    TestPlatform platform;
    WindowManager windows;

private:
    struct Entry
    {
        QTimer *timer;
        int timerId;
        qint64 due;
    };

    // Timers started (or started again) since the last look are due one interval from now;
    // timers that stopped, or whose window went, are forgotten.
    void notice(qint64 now)
    {
        QList<QTimer *> running;
        for (WindowId id : kAllWindows) {
            if (Form *form = windows.find(id)) {
                for (QTimer *timer : form->findChildren<QTimer *>()) {
                    if (timer->isActive())
                        running << timer;
                }
            }
        }
        for (auto it = m_timers.begin(); it != m_timers.end();) {
            const bool alive = running.contains(it->second.timer)
                && it->second.timer->timerId() == it->second.timerId;
            if (!alive) {
                m_order.remove(it->second.timer);
                it = m_timers.erase(it);
            } else {
                ++it;
            }
        }
        for (QTimer *timer : running) {
            if (!m_order.contains(timer)) {
                m_order.insert(timer, m_started);
                m_timers[m_started++] = {timer, timer->timerId(), now + timer->interval()};
            }
        }
    }

    std::map<qint64, Entry> m_timers; // by the order they were started
    QHash<QTimer *, qint64> m_order;
    qint64 m_started = 0;
};

// What a user sees of the portal window, and what the program has done.
QStringList shownState(WindowManager &windows)
{
    QStringList state;
    Form *portal = windows.find(WindowId::Frmkel);
    for (Control &control : portal->controls()) {
        if (!control.timer())
            state << QStringLiteral("%1 '%2' %3 %4")
                         .arg(QString(control.name()), control.caption())
                         .arg(control.isVisible())
                         .arg(QVariant(control.pixelRect()).toString());
    }
    return state;
}

QStringList outcome(Program &program)
{
    QStringList state = program.platform.started;
    for (WindowId id : kAllWindows) {
        const Form *form = program.windows.find(id);
        state << (form ? QStringLiteral("%1 %2 %3 %4")
                             .arg(form->caption())
                             .arg(form->isVisible())
                             .arg(form->windowStateValue())
                             .arg(form->isShutDown())
                       : QStringLiteral("not loaded"));
    }
    for (const auto &[number, description] : program.platform.errors)
        state << QString::number(number) + description;
    return state;
}

} // namespace

class tst_Schedule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameFramesAsEveryTick_data();
    void sameFramesAsEveryTick();
    void waitingTickTakesItsWindowOutOfSight_data();
    void waitingTickTakesItsWindowOutOfSight();
};

void tst_Schedule::sameFramesAsEveryTick_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u})
        QTest::addRow("seed %u", seed) << seed;
}

void tst_Schedule::sameFramesAsEveryTick()
{
    QFETCH(quint32, seed);
    const HeldTicks held;
    Program plain(everyTick());
    Program scheduled({&portalWindow(), &splashWindow(), &aboutWindow()});
    std::array<Program *, 2> programs{&plain, &scheduled};
    // Side by side, so that a pointer move in one window is a move in the other too (a move to
    // where the pointer already is would send nothing).
    for (Program *program : programs)
        program->windows.Get(WindowId::Frmkel).move(program == &plain ? 0 : 990, 0);

    // The user's minute: pointer moves and a few clicks at random moments and places, a
    // minimise at 20 s and a restore at 27.5 s, all after the first hand-over has shown the
    // window at about 7 s.
    QRandomGenerator random(seed);
    std::map<qint64, QPoint> moves, clicks;
    for (int i = 0; i < 120; ++i)
        moves[8000 + random.bounded(52000)] = QPoint(random.bounded(986), random.bounded(685));
    for (int i = 0; i < 4; ++i) // below the title strip: the close image would end the minute
        clicks[8000 + random.bounded(52000)]
            = QPoint(random.bounded(986), 40 + random.bounded(645));
    int compared = 0;
    for (qint64 now = 0; now <= 60000; ++now) {
        for (Program *program : programs) {
            program->runUntil(now);
            Form &portal = *program->windows.find(WindowId::Frmkel);
            if (const auto move = moves.find(now); move != moves.end() && portal.isVisible())
                moveTo(portal, move->second);
            if (const auto click = clicks.find(now); click != clicks.end() && portal.isVisible())
                clickAt(portal, click->second);
            if (now == 20000)
                portal.setWindowStateValue(1);
            if (now == 27500)
                portal.setWindowStateValue(0);
        }
        QCOMPARE(outcome(scheduled), outcome(plain));
        Form &shown = *scheduled.windows.find(WindowId::Frmkel);
        if (now % 100 == 0 && shown.isSeen()) {
            if (shownState(scheduled.windows) != shownState(plain.windows))
                qWarning("the frames differ at %lld ms", now);
            QCOMPARE(shownState(scheduled.windows), shownState(plain.windows));
            ++compared;
        }
    }
    // The window was on the screen for most of the minute.
    QVERIFY2(compared > 400, qPrintable(QString::number(compared)));
    QVERIFY(plain.windows.find(WindowId::Frmkel)->control(u"Label3").caption()
            != QString()); // the readout ran
}

namespace {

int g_timesLeft = 0;

// Ticks that take their own window out of sight, once.
void hideOwnWindowOnce(Form &form, Control *)
{
    if (g_timesLeft > 0) {
        --g_timesLeft;
        form.environment().Hide(form.id());
    }
}

void minimiseOwnWindowOnce(Form &form, Control *)
{
    if (g_timesLeft > 0) {
        --g_timesLeft;
        form.setWindowStateValue(1);
    }
}

} // namespace

// The portal's clock runs its ticks as the window comes into sight; if one of them (here a
// handler given to Timer4, which the clock runs first) takes the window out of sight again,
// the window's timers stay as they are for an unseen window (the clock waits, only the credit
// line ticks), the window is off the screen, and the clock runs once it is seen again.
void tst_Schedule::waitingTickTakesItsWindowOutOfSight_data()
{
    QTest::addColumn<bool>("minimise");
    QTest::newRow("hides it") << false;
    QTest::newRow("minimises it") << true;
}

void tst_Schedule::waitingTickTakesItsWindowOutOfSight()
{
    QFETCH(bool, minimise);
    std::vector<Binding> bindings(portalWindow().bindings.begin(), portalWindow().bindings.end());
    bindings.push_back({.control = QLatin1StringView("Timer4"),
                        .event = Event::Timer,
                        .handler = minimise ? minimiseOwnWindowOnce : hideOwnWindowOnce});
    WindowDefinition portalDefinition = portalWindow();
    portalDefinition.bindings = bindings;
    portalDefinition.setUp = [](Form &portal) {
        static constexpr QStringView kTimers[] = {u"Timer4", u"Timer3", u"Timer2", u"Timer1"};
        new PortalClock(portal, kTimers);
    };
    const HeldTicks held;
    Program program({&portalDefinition, &splashWindow(), &aboutWindow()});
    Form &portal = program.windows.Get(WindowId::Frmkel);
    const auto tickingUnseen = [&portal] {
        QList<QTimer *> active;
        for (QTimer *timer : portal.findChildren<QTimer *>()) {
            if (timer->isActive() && timer != portal.control(u"Timer5").timer())
                active << timer;
        }
        return active;
    };

    g_timesLeft = 1;
    program.windows.Show(WindowId::Frmkel);
    QCoreApplication::sendPostedEvents();
    QVERIFY(!portal.isSeen());
    QCOMPARE(portal.isVisible(), minimise);
    QCOMPARE(portal.windowHandle()->isVisible(), minimise); // what the screen has of it
    QCOMPARE(tickingUnseen(), QList<QTimer *>());

    // Out of sight the clock does not tick; back in sight its waiting tick runs, and it ticks on.
    const QString shown = portal.control(u"Label3").caption();
    program.runUntil(5000);
    QCOMPARE(portal.control(u"Label3").caption(), shown);
    if (minimise)
        portal.setWindowStateValue(0);
    else
        program.windows.Show(WindowId::Frmkel);
    QCoreApplication::sendPostedEvents();
    QVERIFY(portal.isSeen());
    QCOMPARE(portal.control(u"Label3").caption(), QStringLiteral("07:38:27"));
    QCOMPARE(tickingUnseen().size(), 1); // the portal's clock
    for (qint64 now = 5000; now <= 6100; ++now)
        program.runUntil(now);
    QCOMPARE(portal.control(u"Label3").caption(), QStringLiteral("07:38:29"));
}

QTEST_MAIN(tst_Schedule)
#include "tst_schedule.moc"
