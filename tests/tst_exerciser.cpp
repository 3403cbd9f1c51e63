// SPDX-License-Identifier: GPL-3.0-or-later
// The seeded exerciser: from a seed it drives the whole program in-process with a random mix of
// what a user and the desktop can do to it (pointer moves, clicks and held-button drags on any
// point of any window on the screen, Tab, Space and Enter, close requests, minimising,
// restoring and activating windows, the web browser going away and coming back) and of timer
// ticks of every loaded window, and checks the program's invariants after every event. Ticks
// are delivered by the exerciser alone, so hours of program time pass in seconds and a seed
// always replays the same run. A failure names the seed and the event number.
//
//   tst_exerciser                         the short run: a few seeds, a few thousand events
//   tst_exerciser --seed 7 --events 1234  one seed, replayed up to an event
//   tst_exerciser --seed 7 --events 1234 --trace   the same, printing every event
//   tst_exerciser --seed 1 --events 1000000 --every 100000   the long run, with progress
#include "exerciser_program.h"

#include "portal/link_catalogue.h"
#include "portal/portal_clock.h"
#include "portal/readout_text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <malloc.h>
#include <memory>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>

#include <psapi.h> // after windows.h, whose types it uses
#endif

using namespace kelora;

namespace {

struct Options
{
    QList<quint32> seeds{1, 2, 3, 4};
    qint64 events = 3000;
    qint64 every = 0;   // progress line every so many events; 0 for none
    bool trace = false; // print every event as it runs
};

Options &options()
{
    static Options value;
    return value;
}

// The process's resident memory now and at its peak, and the heap memory in use, in kB. The
// heap in use tells a leak from memory that the allocator keeps for reuse.
struct Memory
{
    qint64 resident = 0;
    qint64 peak = 0;
    qint64 heap = 0;
};

#ifdef Q_OS_WIN
Memory memory()
{
    Memory m;
    PROCESS_MEMORY_COUNTERS counters{};
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) {
        m.resident = qint64(counters.WorkingSetSize / 1024);
        m.peak = qint64(counters.PeakWorkingSetSize / 1024);
    }
    _HEAPINFO entry{};
    qint64 used = 0;
    while (_heapwalk(&entry) == _HEAPOK) {
        if (entry._useflag == _USEDENTRY)
            used += qint64(entry._size);
    }
    m.heap = used / 1024;
    return m;
}
#else
Memory memory()
{
    Memory m;
    const struct mallinfo2 heap = mallinfo2();
    m.heap = qint64((heap.uordblks + heap.hblkhd) / 1024); // big blocks are mapped on their own
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const auto value = [&line] { return line.simplified().split(' ').value(1).toLongLong(); };
        if (line.startsWith("VmRSS:"))
            m.resident = value();
        else if (line.startsWith("VmHWM:"))
            m.peak = value();
    }
    return m;
}
#endif

enum class Kind {
    Tick,
    Move,
    Click,
    Press,
    Drag,
    Release,
    Tab,
    SpacePress,
    SpaceRelease,
    Enter,
    Close,
    Minimise,
    Restore,
    Activate,
    Opener,
};

struct KindRow
{
    Kind kind;
    const char *name;
    int weight; // relative frequency among the kinds that can happen at that moment
};

// clang-format off
constexpr KindRow kKinds[] = {
    {Kind::Tick, "tick", 450},
    {Kind::Move, "move", 200},
    {Kind::Click, "click", 70},
    {Kind::Press, "press", 25},
    {Kind::Drag, "drag", 60},
    {Kind::Release, "release", 25},
    {Kind::Tab, "tab", 40},
    {Kind::SpacePress, "space press", 15},
    {Kind::SpaceRelease, "space release", 15},
    {Kind::Enter, "enter", 15},
    {Kind::Close, "close request", 2},
    {Kind::Minimise, "minimise", 6},
    {Kind::Restore, "restore", 8},
    {Kind::Activate, "activate", 15},
    {Kind::Opener, "opener gone or back", 2},
};
// clang-format on

constexpr const char *kWindowNames[] = {"Frmkel", "Form1", "Form2"};
constexpr float kRestartLeft = 7380.0f; // the splash window's outer width, taken as centimetres

struct Figures
{
    qint64 events = 0;
    qint64 runs = 0; // program starts; every end is followed by a fresh start
    qint64 calmRuns = 0;
    qint64 handOvers = 0;   // splash Timer4 ticks that showed the portal window
    qint64 creditTicks = 0; // portal Timer5 ticks: the credit line's seconds of program time
    qint64 fullPasses = 0;  // 740-tick passes of the credit line from its restart position
    qint64 launches = 0;
    qint64 failedLaunches = 0;
    qint64 loads[3] = {};
    qint64 endedByCloseImage = 0;
    qint64 byKind[std::size(kKinds)] = {};
    Memory at10k;
    Memory atEnd;
};

class Exerciser
{
public:
    Exerciser(quint32 seed, qint64 events) : m_seed(seed), m_total(events), m_random(seed)
    {
        const auto &catalogue = linkCatalogue();
        for (const LinkEntry &entry : catalogue)
            m_commandLines.insert(linkCommandLine(entry));
    }

    // Runs every event; false with `failure` set at the first broken invariant.
    bool run(QString *failure);
    const Figures &figures() const { return m_figures; }

private:
    void start();
    void restart();
    void settle();
    void beginEvent();
    void step();
    void check();
    void checkFresh(WindowId id, Form &form);
    void checkPortal(Form &portal);
    void fail(const QString &what);

    void tick();
    void pointer(Kind kind);
    void key(Kind kind);
    void desktop(Kind kind);

    bool applicable(Kind kind) const;
    QList<Form *> onScreen() const; // shown and not minimised: where the pointer can go
    QList<Form *> loaded() const;
    Form *focusForm() const;
    QPoint pointIn(Form &form);
    QPoint anyPointIn(Form &form);
    void send(Form &form, QEvent::Type type, QPoint pos);
    int bounded(int n) { return int(m_random.bounded(quint32(n))); }

    const quint32 m_seed;
    const qint64 m_total;
    QRandomGenerator m_random;
    QSet<QString> m_commandLines;
    HeldTicks m_heldTicks; // the exerciser delivers every tick itself
    std::unique_ptr<WatchedProgram> m_program;
    Figures m_figures;
    qint64 m_event = 0;
    QString m_what; // the event being run, for the failure report
    std::deque<QString> m_recent;
    QString m_failure;

    // A calm run has no close requests and no chance hits on the close image, so that it lasts
    // through several full passes of the credit line; it ends by the close image once it has
    // run its length. Other runs end whenever a close request or a click ends them.
    bool m_calm = false;
    qint64 m_calmLength = 0;
    qint64 m_runEvents = 0;

    // Pointer and keyboard state as the desktop sees it.
    QPointer<Form> m_pressed; // window that took the held button, if one is held
    bool m_buttonHeld = false;
    bool m_spaceHeld = false;
    QPoint m_lastGlobal{-1, -1};

    // What the program must show, from its own rules.
    QPointer<Form> m_seen[3];
    float m_expectedLeft = 0; // the credit line of the portal window in m_seen
    float m_lineWidth = 0;    // its width in centimetres
    bool m_passFromRestart = false;
    int m_passTicks = 0;
    int m_progressTicks = 0; // ticks of the splash progress bar in m_seen
    QDateTime m_clock;

    // Filled by an event for the checks after it.
    QStringList m_captionsBefore;
    int m_startedBefore = 0;
    size_t m_errorsBefore = 0;
    std::optional<QString> m_expectLaunch; // an empty string: no launch
    std::optional<QStringList> m_expectCaptions;
    QHash<QString, qint64> m_tickCountsBefore; // handlers the tick must have run, once each
    bool m_tickedCreditLine = false;
    bool m_tickedProgress = false;
    bool m_tickedHandOver = false;
    bool m_tickedReadout = false;
    int m_portalStateBefore = -1;
};

QStringList linkCaptions(Form &portal)
{
    QStringList captions;
    for (Control &control : portal.controls()) {
        if (control.kind() == ControlKind::PictureButton)
            captions << control.caption();
    }
    return captions;
}

bool Exerciser::run(QString *failure)
{
    m_clock = QDateTime(QDate(2025, 12, 31), QTime(23, 45, 0)).addSecs(qint64(m_seed % 3600));
    start();
    for (m_event = 1; m_event <= m_total && m_failure.isEmpty(); ++m_event) {
        m_what.clear();
        ++m_runEvents;
        step();
        settle();
        // Printed directly: QtTest stops passing messages on after a few thousand.
        if (options().trace) {
            std::printf("%lld %s\n", m_event, qPrintable(m_what));
            std::fflush(stdout);
        }
        m_recent.push_back(m_what);
        if (m_recent.size() > 12)
            m_recent.pop_front();
        check();
        if (m_failure.isEmpty() && !m_program->platform.exitCodes.empty())
            restart();
        m_figures.events = m_event;
        if (m_event == 10000)
            m_figures.at10k = memory();
        if (options().every && m_event % options().every == 0) {
            const Memory now = memory();
            std::printf("seed %u: %lld events, %lld hand-overs, %lld credit-line ticks, %lld kB "
                        "resident, %lld kB heap in use\n",
                        m_seed, m_event, m_figures.handOvers, m_figures.creditTicks, now.resident,
                        now.heap);
            std::fflush(stdout);
        }
    }
    m_figures.atEnd = memory();
    m_program.reset();
    settle();
    *failure = m_failure;
    return m_failure.isEmpty();
}

void Exerciser::fail(const QString &what)
{
    if (!m_failure.isEmpty())
        return;
    QString recent;
    for (const QString &line : m_recent)
        recent += QStringLiteral("\n    ") + line;
    m_failure = QStringLiteral("seed %1, event %2 (%3): %4\n  replay: tst_exerciser --seed %1 "
                               "--events %2\n  the last events:%5")
                    .arg(m_seed)
                    .arg(m_event)
                    .arg(m_what, what, recent);
}

// The program starts as its Run does: the start-up window loaded, and shown only if its
// description says so.
void Exerciser::start()
{
    m_program = std::make_unique<WatchedProgram>();
    m_program->platform.clock = m_clock;
    ++m_figures.runs;
    m_calm = bounded(4) == 0;
    m_calmLength = 5000 + bounded(55000);
    m_runEvents = 0;
    m_figures.calmRuns += m_calm;
    m_program->portal();
    if (m_program->windows.find(WindowId::Frmkel)->spec().visible)
        m_program->windows.Show(WindowId::Frmkel);
    for (QPointer<Form> &seen : m_seen)
        seen.clear();
    beginEvent();
    check();
}

void Exerciser::restart()
{
    WatchedProgram &program = *m_program;
    m_figures.endedByCloseImage += program.count(QStringLiteral("Frmkel.Image4.Click"));
    if (program.platform.exitCodes != std::vector<int>{0})
        return fail(QStringLiteral("the program ended with other than one exit status 0"));
    if (!program.platform.hasEnded())
        return fail(QStringLiteral("the program exited without ending"));
    for (WindowId id : kAllWindows) {
        if (program.windows.isLoaded(id))
            return fail(QStringLiteral("%1 still loaded after the end").arg(kWindowNames[int(id)]));
    }
    m_program.reset();
    settle();
    // Every window of the ended program is gone, not merely hidden.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Form *>(widget))
            return fail(QStringLiteral("a window of the ended program is still alive"));
    }
    // Nothing of the pointer or keyboard stays held into the next run.
    if (m_buttonHeld)
        QTestPrivate::qtestMouseButtons = Qt::NoButton;
    m_buttonHeld = false;
    m_spaceHeld = false;
    m_pressed.clear();
    start();
}

// What the event loop does between two events: window system events, repaints, and the
// destruction of unloaded windows.
void Exerciser::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<Form *> Exerciser::loaded() const
{
    QList<Form *> forms;
    for (WindowId id : kAllWindows) {
        if (Form *form = m_program->windows.find(id))
            forms << form;
    }
    return forms;
}

QList<Form *> Exerciser::onScreen() const
{
    QList<Form *> forms;
    for (Form *form : loaded()) {
        if (form->isVisible() && form->windowStateValue() != 1 && form->windowHandle())
            forms << form;
    }
    return forms;
}

// The window that has the keyboard, if it is one of the program's windows on the screen.
Form *Exerciser::focusForm() const
{
    const QWindow *focus = QGuiApplication::focusWindow();
    for (Form *form : onScreen()) {
        if (form->windowHandle() == focus)
            return form;
    }
    return nullptr;
}

bool Exerciser::applicable(Kind kind) const
{
    switch (kind) {
    case Kind::Tick:
    case Kind::Opener:
        return true;
    case Kind::Close:
        return !m_calm;
    case Kind::Move:
    case Kind::Click:
    case Kind::Press:
        return !m_buttonHeld && !onScreen().isEmpty();
    case Kind::Drag:
    case Kind::Release:
        return m_buttonHeld;
    case Kind::Tab:
    case Kind::Enter:
    case Kind::SpacePress:
        return focusForm() != nullptr;
    case Kind::SpaceRelease:
        return m_spaceHeld;
    case Kind::Minimise:
        return !onScreen().isEmpty();
    case Kind::Restore: {
        for (Form *form : loaded()) {
            if (form->isVisible() && form->windowStateValue() == 1)
                return true;
        }
        return false;
    }
    case Kind::Activate:
        return !onScreen().isEmpty();
    }
    return false;
}

// Notes what the checks after an event compare with.
void Exerciser::beginEvent()
{
    WatchedProgram &program = *m_program;
    Form *portal = program.windows.find(WindowId::Frmkel);
    m_captionsBefore = portal ? linkCaptions(*portal) : QStringList();
    m_startedBefore = int(program.platform.started.size());
    m_errorsBefore = program.platform.errors.size();
    m_expectLaunch.reset();
    m_expectCaptions.reset();
    m_tickCountsBefore.clear();
    m_tickedCreditLine = m_tickedProgress = m_tickedHandOver = m_tickedReadout = false;
    m_portalStateBefore = portal ? portal->windowStateValue() : -1;
}

void Exerciser::step()
{
    beginEvent();
    int total = 0;
    for (const KindRow &row : kKinds)
        total += applicable(row.kind) ? row.weight : 0;
    int pick = bounded(total);
    size_t index = 0;
    for (; index < std::size(kKinds); ++index) {
        if (!applicable(kKinds[index].kind))
            continue;
        if (pick < kKinds[index].weight)
            break;
        pick -= kKinds[index].weight;
    }
    const Kind kind = kKinds[index].kind;
    ++m_figures.byKind[index];
    m_what = QLatin1StringView(kKinds[index].name);
    switch (kind) {
    case Kind::Tick:
        return tick();
    case Kind::Move:
    case Kind::Click:
    case Kind::Press:
    case Kind::Drag:
    case Kind::Release:
        return pointer(kind);
    case Kind::Tab:
    case Kind::SpacePress:
    case Kind::SpaceRelease:
    case Kind::Enter:
        return key(kind);
    case Kind::Close:
    case Kind::Minimise:
    case Kind::Restore:
    case Kind::Activate:
    case Kind::Opener:
        return desktop(kind);
    }
}

// One tick of a running timer of a loaded window, chosen window first, then timer: a timer
// control's own, or a clock that runs timer controls (the portal's).
void Exerciser::tick()
{
    QList<QList<QTimer *>> windows; // the running timers of each loaded window that has any
    for (Form *form : loaded()) {
        QList<QTimer *> timers;
        for (QTimer *timer : form->findChildren<QTimer *>()) {
            if (timer->isActive())
                timers << timer;
        }
        if (!timers.isEmpty())
            windows << timers;
    }
    if (windows.isEmpty()) {
        m_what += QStringLiteral(": no timer runs");
        return;
    }
    const QList<QTimer *> &timers = windows[bounded(int(windows.size()))];
    QTimer *timer = timers[bounded(int(timers.size()))];
    Form *form = nullptr;
    for (QObject *owner = timer->parent(); !form; owner = owner->parent())
        form = qobject_cast<Form *>(owner);
    const WindowId id = form->id();
    // The timer controls whose ticks it delivers.
    QList<const Control *> ticked;
    for (const Control &control : form->controls()) {
        if (control.clock() == timer || (!control.clock() && control.timer() == timer))
            ticked << &control;
    }
    const auto ticks = [&ticked](QLatin1StringView name) {
        return std::ranges::any_of(ticked, [name](const Control *c) { return c->name() == name; });
    };
    m_what += QStringLiteral(" %1").arg(kWindowNames[int(id)]);
    for (const Control *control : ticked) {
        m_what += u'.' + QString(control->name());
        if (WatchedProgram::realHandler(id, control, Event::Timer)) {
            const QString key = QStringLiteral("%1.%2.Timer")
                                    .arg(kWindowNames[int(id)], QString(control->name()));
            m_tickCountsBefore.insert(key, m_program->count(key));
        }
    }
    const bool portal = id == WindowId::Frmkel;
    m_tickedCreditLine = portal && ticks(QLatin1StringView("Timer5"));
    m_tickedReadout = portal && ticks(QLatin1StringView("Timer1"));
    m_tickedProgress = id == WindowId::Form1 && ticks(QLatin1StringView("Timer1"));
    m_tickedHandOver = id == WindowId::Form1 && ticks(QLatin1StringView("Timer4"));
    if (m_tickedCreditLine) {
        // The credit line is the program's second hand: each of its ticks is a second.
        m_clock = m_clock.addSecs(1);
        m_program->platform.clock = m_clock;
        ++m_figures.creditTicks;
    }
    HeldTicks::deliver(timer);
}

// QtTest takes the point 0,0 for the middle of the window.
QPoint notNull(QPoint pos)
{
    return pos.isNull() ? QPoint(1, 0) : pos;
}

QPoint Exerciser::pointIn(Form &form)
{
    const bool portal = form.id() == WindowId::Frmkel;
    const QRect closeImage = portal ? form.control(u"Image4").pixelRect() : QRect();
    if (portal && m_calm && m_runEvents >= m_calmLength) {
        // The end of a calm run: the user closes the program.
        return {closeImage.left() + bounded(closeImage.width()),
                closeImage.top() + bounded(closeImage.height())};
    }
    QPoint pos = anyPointIn(form);
    while (m_calm && closeImage.contains(pos))
        pos = anyPointIn(form);
    return pos;
}

QPoint Exerciser::anyPointIn(Form &form)
{
    // Mostly anywhere on the window; often within one of its controls, so that small ones
    // (labels, images, the shapes) are hit as often as the big ones. The close image ends the
    // program and is left to chance.
    const QRect window = form.rect();
    if (bounded(10) < 4) {
        QList<Control *> targets;
        for (Control &control : form.controls()) {
            if (control.kind() != ControlKind::Timer
                && !(form.id() == WindowId::Frmkel
                     && control.name() == QLatin1StringView("Image4")))
                targets << &control;
        }
        const QRect r = targets[bounded(int(targets.size()))]->pixelRect().intersected(window);
        if (!r.isEmpty())
            return notNull({r.left() + bounded(r.width()), r.top() + bounded(r.height())});
    }
    return notNull({bounded(window.width()), bounded(window.height())});
}

void Exerciser::send(Form &form, QEvent::Type type, QPoint pos)
{
    QWindow *window = form.windowHandle();
    m_what
        += QStringLiteral(" %1 %2,%3").arg(kWindowNames[int(form.id())]).arg(pos.x()).arg(pos.y());
    if (Control *control = form.controlAt(pos))
        m_what += QStringLiteral(" (%1)").arg(QString(control->name()));
    m_lastGlobal = window->mapToGlobal(pos);
    switch (type) {
    case QEvent::MouseMove:
        QTest::mouseMove(window, pos);
        break;
    case QEvent::MouseButtonPress:
        QTest::mousePress(window, Qt::LeftButton, {}, pos);
        break;
    case QEvent::MouseButtonRelease:
        QTest::mouseRelease(window, Qt::LeftButton, {}, pos);
        break;
    default:
        QTest::mouseClick(window, Qt::LeftButton, {}, pos);
        break;
    }
}

void Exerciser::pointer(Kind kind)
{
    const QList<Form *> screen = onScreen();
    if (kind == Kind::Drag || kind == Kind::Release) {
        // The held button belongs to the window that took the press while it is on the
        // screen; after that the pointer is over whichever window lies beneath it, or none.
        Form *target = m_pressed && screen.contains(m_pressed.data()) ? m_pressed.data() : nullptr;
        if (!target && !screen.isEmpty())
            target = screen[bounded(int(screen.size()))];
        if (kind == Kind::Release) {
            m_buttonHeld = false;
            m_pressed.clear();
        }
        if (!target) {
            m_what += QStringLiteral(" over no window");
            if (kind == Kind::Release)
                QTestPrivate::qtestMouseButtons = Qt::NoButton;
            return;
        }
        return send(*target, kind == Kind::Drag ? QEvent::MouseMove : QEvent::MouseButtonRelease,
                    pointIn(*target));
    }

    Form &form = *screen[bounded(int(screen.size()))];
    const QPoint pos = pointIn(form);
    const bool moved = form.windowHandle()->mapToGlobal(pos) != m_lastGlobal;
    if (form.id() == WindowId::Frmkel) {
        Control *under = form.controlAt(pos);
        const LinkEntry *link = under ? findLink(under->name()) : nullptr;
        // The captions a plain move leaves: a link button takes its own, the bare window
        // (shapes included) clears all of them, anything else keeps them as they are.
        if (kind == Kind::Move && moved) {
            QStringList expected = m_captionsBefore;
            if (!under) {
                expected.fill(QString());
            } else if (link) {
                int i = 0;
                for (Control &control : form.controls()) {
                    if (control.kind() != ControlKind::PictureButton)
                        continue;
                    if (&control == under)
                        expected[i] = QString(link->hoverText);
                    ++i;
                }
            }
            m_expectCaptions = expected;
        }
        if (kind == Kind::Click)
            m_expectLaunch = link ? linkCommandLine(*link) : QString();
    } else if (kind == Kind::Click) {
        m_expectLaunch = QString();
    }
    if (kind == Kind::Press) {
        m_buttonHeld = true;
        m_pressed = &form;
        // A desktop gives the keyboard to the window that is clicked.
        form.activateWindow();
    }
    if (kind == Kind::Click)
        form.activateWindow();
    send(form,
         kind == Kind::Move        ? QEvent::MouseMove
             : kind == Kind::Press ? QEvent::MouseButtonPress
                                   : QEvent::None,
         pos);
}

void Exerciser::key(Kind kind)
{
    if (kind == Kind::SpaceRelease) {
        m_spaceHeld = false;
        Form *form = focusForm();
        if (!form) {
            m_what += QStringLiteral(" to no window");
            return;
        }
        m_what += QStringLiteral(" %1").arg(kWindowNames[int(form->id())]);
        QTest::keyRelease(form->windowHandle(), Qt::Key_Space);
        return;
    }
    Form &form = *focusForm();
    QWidget *focused = form.focusWidget();
    m_what += QStringLiteral(" %1 (%2)")
                  .arg(kWindowNames[int(form.id())], focused ? focused->objectName() : QString());
    switch (kind) {
    case Kind::Tab:
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        break;
    case Kind::SpacePress:
        m_spaceHeld = true;
        QTest::keyPress(form.windowHandle(), Qt::Key_Space);
        break;
    default: {
        const LinkEntry *link
            = focused && form.id() == WindowId::Frmkel ? findLink(focused->objectName()) : nullptr;
        m_expectLaunch = link ? linkCommandLine(*link) : QString();
        QTest::keyClick(form.windowHandle(), bounded(2) ? Qt::Key_Return : Qt::Key_Enter);
        break;
    }
    }
}

void Exerciser::desktop(Kind kind)
{
    if (kind == Kind::Opener) {
        TestPlatform &platform = m_program->platform;
        platform.refuseStart = !platform.refuseStart;
        m_what += platform.refuseStart ? QStringLiteral(": gone") : QStringLiteral(": back");
        return;
    }
    QList<Form *> candidates;
    if (kind == Kind::Close) {
        candidates = loaded();
    } else if (kind == Kind::Restore) {
        for (Form *form : loaded()) {
            if (form->isVisible() && form->windowStateValue() == 1)
                candidates << form;
        }
    } else {
        candidates = onScreen();
    }
    Form &form = *candidates[bounded(int(candidates.size()))];
    m_what += QStringLiteral(" %1").arg(kWindowNames[int(form.id())]);
    switch (kind) {
    case Kind::Close:
        // Through the window system where the window has been on the screen, else directly.
        if (form.windowHandle() && bounded(2))
            form.windowHandle()->close();
        else
            form.close();
        break;
    case Kind::Minimise:
        form.setWindowState(form.windowState() | Qt::WindowMinimized);
        break;
    case Kind::Restore:
        form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
        form.activateWindow();
        break;
    default:
        form.activateWindow();
        break;
    }
}

void Exerciser::check()
{
    WatchedProgram &program = *m_program;
    if (!program.strayCalls.isEmpty())
        return fail(QStringLiteral("a handler ran: ") + program.strayCalls.join(u", "));

    // At most one live window per id, and it is the one the window manager holds; an unloaded
    // window does not outlive the event that unloaded it.
    int live[3] = {};
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        const Form *form = qobject_cast<Form *>(widget);
        if (!form)
            continue;
        if (form->isShutDown())
            return fail(
                QStringLiteral("an unloaded %1 is still alive").arg(kWindowNames[int(form->id())]));
        ++live[int(form->id())];
        if (program.windows.find(form->id()) != form)
            return fail(QStringLiteral("a %1 that the window manager does not hold")
                            .arg(kWindowNames[int(form->id())]));
    }
    for (WindowId id : kAllWindows) {
        const int i = int(id);
        if (live[i] > 1)
            return fail(QStringLiteral("%1 live windows %2").arg(live[i]).arg(kWindowNames[i]));
        Form *form = program.windows.find(id);
        if (bool(form) != bool(live[i]))
            return fail(QStringLiteral("the slot of %1 disagrees with the live windows")
                            .arg(kWindowNames[i]));
        if (form) {
            // A timer control with a handler runs exactly while its window is loaded, unless a
            // clock runs it; the portal's clock, which runs the readout and the emblem, runs
            // exactly while the portal window is seen.
            if (id == WindowId::Frmkel) {
                const auto *clock = form->findChild<PortalClock *>();
                if (!clock)
                    return fail(QStringLiteral("the portal window has no clock"));
                if (clock->timer().isActive() != form->isSeen())
                    return fail(form->isSeen() ? QStringLiteral("the clock stopped in sight")
                                               : QStringLiteral("the clock runs out of sight"));
            }
            for (Control &control : form->controls()) {
                if (!control.timer())
                    continue;
                const bool runs = control.handles(Event::Timer) && !control.clock();
                if (control.timer()->isActive() != runs)
                    return fail(
                        QStringLiteral("%1.%2 %3 in a loaded window")
                            .arg(kWindowNames[i], QString(control.name()),
                                 runs ? QStringLiteral("stopped") : QStringLiteral("running")));
            }
            if (form != m_seen[i]) {
                ++m_figures.loads[i];
                checkFresh(id, *form);
                if (!m_failure.isEmpty())
                    return;
                m_seen[i] = form;
            }
        } else {
            m_seen[i].clear();
        }
    }
    if (Form *splash = program.windows.find(WindowId::Form1); splash && splash->isVisible())
        return fail(QStringLiteral("the splash window is visible"));

    // The tick ran its handler exactly once.
    for (auto it = m_tickCountsBefore.cbegin(); it != m_tickCountsBefore.cend(); ++it) {
        if (program.count(it.key()) != it.value() + 1)
            return fail(QStringLiteral("the tick ran %1 %2 times")
                            .arg(it.key())
                            .arg(program.count(it.key()) - it.value()));
    }

    if (m_tickedHandOver) {
        ++m_figures.handOvers;
        if (program.windows.isLoaded(WindowId::Form1))
            return fail(QStringLiteral("the splash window is still loaded after its hand-over"));
        Form *portal = program.windows.find(WindowId::Frmkel);
        if (!portal || !portal->isVisible())
            return fail(QStringLiteral("the hand-over did not show the portal window"));
        if (m_portalStateBefore == 1 && portal->windowStateValue() != 1)
            return fail(QStringLiteral("the hand-over restored a minimised portal window"));
    }
    if (m_tickedProgress) {
        ++m_progressTicks;
        Form &splash = *program.windows.find(WindowId::Form1);
        const float width = splash.control(u"Picture2").width();
        if (width != 1215.0f + 50.0f * float(m_progressTicks))
            return fail(QStringLiteral("the progress bar is %1 twips after %2 ticks")
                            .arg(width)
                            .arg(m_progressTicks));
    }

    // Launches: only the 46 command lines; a press starts exactly its own line, or reports
    // that it could not when no browser is there.
    const QStringList &started = program.platform.started;
    const auto &errors = program.platform.errors;
    for (int i = m_startedBefore; i < started.size(); ++i) {
        if (!m_commandLines.contains(started[i]))
            return fail(QStringLiteral("launched %1").arg(started[i]));
        // The browser is handed the address the command line names.
        const QString address = program.platform.addresses[i].toString();
        if (started[i].section(u' ', 1) != address)
            return fail(QStringLiteral("launched %1 for the address %2").arg(started[i], address));
    }
    for (size_t i = m_errorsBefore; i < errors.size(); ++i) {
        if (errors[i].first != 53 || !program.platform.refuseStart)
            return fail(
                QStringLiteral("error reported: %1 %2").arg(errors[i].first).arg(errors[i].second));
    }
    const int launched = int(started.size()) - m_startedBefore;
    const int failed = int(errors.size() - m_errorsBefore);
    m_figures.launches += launched;
    m_figures.failedLaunches += failed;
    if (launched < 0 || failed < 0 || launched + failed > 1)
        return fail(QStringLiteral("one event started %1 launches").arg(launched + failed));
    if (m_expectLaunch) {
        const bool expected = !m_expectLaunch->isEmpty();
        if (program.platform.refuseStart ? failed != int(expected) || launched
                                         : launched != int(expected) || failed)
            return fail(QStringLiteral("expected %1 launch of '%2', got %3 and %4 failed")
                            .arg(int(expected))
                            .arg(*m_expectLaunch)
                            .arg(launched)
                            .arg(failed));
        if (launched && started.last() != *m_expectLaunch)
            return fail(
                QStringLiteral("launched %1 instead of %2").arg(started.last(), *m_expectLaunch));
    }
    // Checked, the records go, so that the memory figures are the program's own.
    program.platform.started.clear();
    program.platform.addresses.clear();
    program.platform.errors.clear();

    if (Form *portal = program.windows.find(WindowId::Frmkel)) {
        checkPortal(*portal);
        if (!m_failure.isEmpty())
            return;
    }

    if (!program.platform.exitCodes.empty()) {
        // The program ended: the checks of restart() follow.
        return;
    }
    if (!program.windows.isLoaded(WindowId::Frmkel) && !program.windows.isLoaded(WindowId::Form1)
        && !program.windows.isLoaded(WindowId::Form2))
        return fail(QStringLiteral("no window is loaded and the program goes on"));
}

void Exerciser::checkFresh(WindowId id, Form &form)
{
    if (form.isVisible() && id != WindowId::Frmkel && id != WindowId::Form2)
        return fail(QStringLiteral("a fresh %1 is visible").arg(kWindowNames[int(id)]));
    if (form.windowStateValue() != 0)
        return fail(QStringLiteral("a fresh %1 is minimised").arg(kWindowNames[int(id)]));
    switch (id) {
    case WindowId::Frmkel: {
        if (form.caption() != QLatin1StringView("KELORA 1.00"))
            return fail(
                QStringLiteral("a fresh portal window is captioned %1").arg(form.caption()));
        for (const QString &caption : linkCaptions(form)) {
            if (!caption.isEmpty())
                return fail(QStringLiteral("a fresh portal window has a captioned button"));
        }
        Control &line = form.control(u"Label1");
        m_expectedLeft = line.left();
        m_lineWidth = line.width();
        m_passFromRestart = false;
        m_passTicks = 0;
        if (form.control(u"Label1").left() != float(12840 / (1440 / 2.54)))
            return fail(QStringLiteral("a fresh credit line is not at its designed place"));
        m_captionsBefore = linkCaptions(form);
        m_tickedCreditLine = m_tickedReadout = false; // the tick, if any, went to the old one
        m_expectCaptions.reset();
        break;
    }
    case WindowId::Form1:
        m_progressTicks = 0;
        if (form.control(u"Picture2").width() != 1215.0f || form.control(u"Picture1").isVisible())
            return fail(QStringLiteral("a fresh splash window is not as designed"));
        break;
    case WindowId::Form2:
        if (form.caption() != QLatin1StringView("ABOUT KELORA"))
            return fail(QStringLiteral("a fresh about window is captioned %1").arg(form.caption()));
        break;
    }
}

void Exerciser::checkPortal(Form &portal)
{
    const QString caption = portal.caption();
    if (caption != QLatin1StringView("KELORA 1.00") && caption != QLatin1StringView("Kelora 2.00"))
        return fail(QStringLiteral("the portal window is captioned %1").arg(caption));

    // Captions: empty or the button's own hover text; never on the about button.
    const QStringList captions = linkCaptions(portal);
    int i = 0;
    for (Control &control : portal.controls()) {
        if (control.kind() != ControlKind::PictureButton)
            continue;
        const QString &text = captions[i++];
        if (text.isEmpty())
            continue;
        const LinkEntry *link = findLink(control.name());
        if (!link)
            return fail(QStringLiteral("%1 is captioned").arg(QString(control.name())));
        if (text != QLatin1StringView(link->hoverText))
            return fail(QStringLiteral("%1 is captioned %2").arg(QString(control.name()), text));
    }
    if (m_expectCaptions && captions != *m_expectCaptions) {
        QStringList wrong;
        for (qsizetype j = 0; j < captions.size(); ++j) {
            if (captions[j] != m_expectCaptions->at(j))
                wrong << QStringLiteral("button %1 '%2' instead of '%3'")
                             .arg(j)
                             .arg(captions[j], m_expectCaptions->at(j));
        }
        return fail(QStringLiteral("the move left the captions wrong: ") + wrong.join(u"; "));
    }

    // The credit line.
    const float left = portal.control(u"Label1").left();
    if (m_tickedCreditLine) {
        const bool restart = m_expectedLeft <= -m_lineWidth;
        if (restart) {
            if (m_passFromRestart) {
                if (m_passTicks != 740)
                    return fail(QStringLiteral("a pass of %1 ticks").arg(m_passTicks));
                ++m_figures.fullPasses;
            }
            m_passFromRestart = true;
            m_passTicks = 0;
            m_expectedLeft = kRestartLeft;
            if (!m_program->windows.isLoaded(WindowId::Form1))
                return fail(
                    QStringLiteral("a new pass of the credit line without the splash window"));
        } else {
            m_expectedLeft -= 10.0f;
        }
        ++m_passTicks;
    }
    if (left != m_expectedLeft)
        return fail(
            QStringLiteral("the credit line is at %1 cm, not %2").arg(left).arg(m_expectedLeft));

    if (m_tickedReadout) {
        const QLocale locale;
        if (portal.control(u"Label2").caption() != readoutDate(locale, m_clock.date())
            || portal.control(u"Label3").caption() != readoutTime(locale, m_clock.time()))
            return fail(
                QStringLiteral("the readout shows %1 %2")
                    .arg(portal.control(u"Label2").caption(), portal.control(u"Label3").caption()));
    }
}

} // namespace

QtMessageHandler previousHandler = nullptr;

void quieterHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The offscreen platform cannot raise a window, and says so at every Show.
    if (message == QLatin1StringView("This plugin does not support raise()"))
        return;
    previousHandler(type, context, message);
}

class tst_Exerciser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { previousHandler = qInstallMessageHandler(quieterHandler); }
    void run_data();
    void run();
};

void tst_Exerciser::run_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : options().seeds)
        QTest::addRow("seed %u", seed) << seed;
}

void tst_Exerciser::run()
{
    QFETCH(quint32, seed);
    QElapsedTimer clock;
    clock.start();
    Exerciser exerciser(seed, options().events);
    QString failure;
    const bool passed = exerciser.run(&failure);
    const Figures &f = exerciser.figures();
    qInfo("seed %u: %lld events in %.1f s, %lld program starts, %lld hand-overs, %lld full "
          "credit-line passes, %.2f program hours by the credit line, %lld launches (%lld "
          "without a browser), loads %lld/%lld/%lld; memory at 10k events %lld kB resident, "
          "%lld kB peak, %lld kB heap in use; at the end %lld kB resident, %lld kB peak, %lld "
          "kB heap in use",
          seed, f.events, clock.elapsed() / 1000.0, f.runs, f.handOvers, f.fullPasses,
          f.creditTicks / 3600.0, f.launches, f.failedLaunches, f.loads[0], f.loads[1], f.loads[2],
          f.at10k.resident, f.at10k.peak, f.at10k.heap, f.atEnd.resident, f.atEnd.peak,
          f.atEnd.heap);
    QString kinds;
    for (size_t i = 0; i < std::size(kKinds); ++i)
        kinds += QStringLiteral("%1 %2, ").arg(QLatin1StringView(kKinds[i].name)).arg(f.byKind[i]);
    qInfo("seed %u: %lld calm runs, %lld ends by the close image; %s", seed, f.calmRuns,
          f.endedByCloseImage, qPrintable(kinds));
    QVERIFY2(passed, qPrintable(failure));
}

// The exerciser's own options are taken out before QtTest sees the rest.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList rest;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const QString value = i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (argument == QLatin1StringView("--seed")) {
            options().seeds = {value.toUInt()};
            ++i;
        } else if (argument == QLatin1StringView("--seeds")) {
            options().seeds.clear();
            for (const QString &seed : value.split(u','))
                options().seeds << seed.toUInt();
            ++i;
        } else if (argument == QLatin1StringView("--events")) {
            options().events = value.toLongLong();
            ++i;
        } else if (argument == QLatin1StringView("--trace")) {
            options().trace = true;
        } else if (argument == QLatin1StringView("--every")) {
            options().every = value.toLongLong();
            ++i;
        } else {
            rest << argument;
        }
    }
    // QtTest stops a test function after five minutes; a long run takes longer by design.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(std::max<qint64>(300000, options().events * 20)));
    tst_Exerciser test;
    return QTest::qExec(&test, rest);
}

#include "tst_exerciser.moc"
