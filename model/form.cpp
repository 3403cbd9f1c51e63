// SPDX-License-Identifier: GPL-3.0-or-later
// A live window's life: loading, showing and hiding, its timers, and the one way its events
// reach their handlers, with the program's error convention.
#include "model/form.h"

#include "model/cursors.h"
#include "model/environment.h"
#include "model/form_accessible.h"
#include "model/picture_button.h"
#include "model/platform.h"
#include "model/runtime_error.h"
#include "model/screen_fit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace kelora {

std::unique_ptr<Form> Form::load(const WindowDefinition &definition, Environment &environment)
{
    std::unique_ptr<Form> form(new Form(definition, environment));
    form->build();
    return form;
}

Form::Form(const WindowDefinition &definition, Environment &environment)
    : QWidget(nullptr,
              Qt::Window | Qt::FramelessWindowHint
                  | (definition.spec.showInTaskbar ? Qt::WindowFlags() : Qt::Tool)),
      m_definition(definition), m_environment(environment)
{
    installFormAccessibility();
    const WindowSpec &spec = definition.spec;
    setObjectName(QString(spec.name));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString(spec.caption));
    // The window goes to the primary screen, centred on its work area (start()); a screen too
    // small for it shows it scaled down.
    const QSize client = clientPixels(spec);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        m_scale = fitScale(client, screen->availableGeometry().size());
        m_dpr = screen->devicePixelRatio();
    }
    setFixedSize(scaled(client.width(), m_scale), scaled(client.height(), m_scale));
    setMouseTracking(true);
    setCursor(cursorFor(spec.mousePointer));
    // A face installed or removed while the program runs may change which family a caption
    // is painted in.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { m_faces.clear(); });
}

// The child widgets refer to their controls, which go with this object's members, before
// QWidget's destructor would delete the children; so the children go first.
Form::~Form()
{
    const QObjectList children = this->children();
    qDeleteAll(children);
}

void Form::start()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Timers start in description order, so that of two due together the earlier ticks
    // first. A timer without a handler is never started: its ticks would change nothing.
    m_seen = isSeen();
    for (Control &control : m_controls) {
        if (!control.timer() || !control.handles(Event::Timer))
            continue;
        if (control.m_onlyWhileSeen && !m_seen)
            control.m_tickWaiting = true; // until the window is seen
        else
            startTicking(control);
    }
}

// Starts a timer as its way of waking says.
void Form::startTicking(Control &timer)
{
    switch (timer.m_wake) {
    case Wake::EveryTick:
        timer.timer()->start();
        break;
    case Wake::DisplayedSecond:
        armForNextSecond(timer);
        break;
    case Wake::WithOthers:
        timer.m_tickWaiting = true;
        break;
    }
}

bool Form::isSeen() const
{
    return isVisible() && !(windowState() & Qt::WindowMinimized);
}

// Just after the clock's next whole second, by the platform's clock: the time shown changes
// then and at no other moment.
void Form::armForNextSecond(Control &timer)
{
    constexpr int kAfterTheSecond = 1; // ms, so that the new second has surely begun
    const int msec = m_environment.platform().now().time().msec();
    timer.timer()->setSingleShot(true);
    timer.timer()->setTimerType(Qt::PreciseTimer);
    timer.timer()->start(1000 - msec + kAfterTheSecond);
}

void Form::tick(Control &timer)
{
    if (m_shutDown)
        return;
    // The ticks of one wake-up are one event: what waits for its handlers waits for the last.
    beginHandlers();
    runWaitingTicks();
    // A timer that waits for others was among the waiting ticks.
    if (timer.m_wake != Wake::WithOthers)
        dispatch(&timer, Event::Timer);
    endHandlers();
    if (m_shutDown)
        return;
    // What the ticks changed is painted in this same wake-up rather than in another pass of
    // the event loop.
    if (m_seen)
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    // A single-shot timer is armed again here, or never: unless its ticks wait while the
    // window is out of sight, it goes on ticking then too.
    if (timer.m_wake == Wake::DisplayedSecond && (m_seen || !timer.m_onlyWhileSeen))
        armForNextSecond(timer);
}

// The ticks that wait for another timer's, and, once the window is seen again, those that
// waited while it was not: each runs once, in description order.
void Form::runWaitingTicks()
{
    beginHandlers();
    for (Control &control : m_controls) {
        if (m_shutDown)
            break;
        if (!control.m_tickWaiting || (control.m_onlyWhileSeen && !m_seen))
            continue;
        control.m_tickWaiting = control.m_wake == Wake::WithOthers;
        dispatch(&control, Event::Timer);
    }
    endHandlers();
}

// The window went out of sight or came back: the timers that only change its looks stop, or
// run their waiting ticks before the window is painted and start again.
void Form::seenChanged()
{
    const bool seen = isSeen();
    if (seen == m_seen || m_shutDown)
        return;
    m_seen = seen;
    if (seen) {
        m_comingIntoSight = true;
        runWaitingTicks();
        m_comingIntoSight = false;
        // A waiting tick may have hidden or minimised the window again; the call for that
        // change has set the timers for it, and this one's state is out of date.
        if (m_seen != seen || m_shutDown)
            return;
    } else {
        releasePixels();
    }
    for (Control &control : m_controls) {
        if (!control.m_onlyWhileSeen || !control.handles(Event::Timer) || m_shutDown)
            continue;
        if (seen) {
            startTicking(control);
        } else {
            control.timer()->stop();
            control.m_tickWaiting = true;
        }
    }
}

void Form::shutDown()
{
    m_shutDown = true;
    for (Control &control : m_controls) {
        if (control.timer())
            control.timer()->stop();
    }
    hide();
}

Control &Form::control(QStringView name, int index)
{
    for (Control &control : m_controls) {
        if (control.name() == name && control.spec().index == index)
            return control;
    }
    throw RuntimeError(ErrorNumber::ControlNotFound,
                       QStringLiteral("Control '%1' not found").arg(name));
}

Control &Form::control(int controlId, int index)
{
    for (Control &control : m_controls) {
        if (control.spec().controlId == controlId && control.spec().index == index)
            return control;
    }
    throw RuntimeError(ErrorNumber::ControlNotFound,
                       QStringLiteral("Control %1 not found").arg(controlId));
}

int Form::windowStateValue() const
{
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized)
        return 1;
    if (state & Qt::WindowMaximized)
        return 2;
    return 0;
}

void Form::setWindowStateValue(int state)
{
    Qt::WindowStates flags = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == 1)
        flags |= Qt::WindowMinimized;
    else if (state == 2)
        flags |= Qt::WindowMaximized;
    setWindowState(flags);
}

void Form::hideWindow()
{
    if (m_handlersRunning > 0)
        m_hidePending = true;
    else
        hide();
}

void Form::showWindow()
{
    m_hidePending = false;
    // The window takes the focus at its first showing, and while the user is in one of the
    // program's windows. Otherwise it only comes to the front: the hand-over brings it back
    // every twelve minutes, when the user may be typing in another program.
    const bool activate = !m_shownOnce || QApplication::activeWindow();
    setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    // The window system plugins (X11, Windows) read the wish from the native window, which takes
    // the attribute only when it is made; a window shown before needs it told again.
    if (QWindow *window = windowHandle())
        window->setProperty("_q_showWithoutActivating", !activate);
    show();
    // Raising or activating a minimised window would restore it on most desktops. The front
    // comes once the running handler is done: one that goes on to minimise the window (the
    // minimise image) would otherwise see it restored, since on X11 the activation of a window
    // just mapped is sent only when the server reports it mapped, after the minimise request.
    QTimer::singleShot(0, this, [this, activate] {
        if (!m_shutDown && isVisible() && !(windowState() & Qt::WindowMinimized)) {
            raise();
            if (activate)
                activateWindow();
        }
    });
}

void Form::guarded(const std::function<void()> &step)
{
    try {
        step();
    } catch (const RuntimeError &error) {
        m_environment.platform().reportError(error);
    } catch (const ProgramEnded &) {
    }
}

void Form::dispatch(Control *source, Event event)
{
    if (m_shutDown)
        return;
    const std::size_t index = std::size_t(event);
    const Handler &handler = source ? source->handler(event) : m_windowHandlers[index];
    if (!handler)
        return;
    beginHandlers();
    guarded([&] { handler(*this, source); });
    endHandlers();
}

void Form::beginHandlers()
{
    ++m_handlersRunning;
}

// What waits for the end of an event's handlers happens when the outermost run of them is
// done: the look at controls shown or hidden, and a hide one of them asked for.
void Form::endHandlers()
{
    if (--m_handlersRunning > 0)
        return;
    if (std::exchange(m_visibilityLookWaiting, false) && !m_shutDown)
        repaintVisibility();
    if (!m_hidePending)
        return;
    // A hide asked by a tick that waited for the window to come into sight waits in turn for
    // the showing to be done: Qt puts the window on the screen after its show event, and a
    // showNormal() shows it after its state change, whatever the window was told in between.
    if (m_comingIntoSight)
        QMetaObject::invokeMethod(this, &Form::hideIfPending, Qt::QueuedConnection);
    else
        hideIfPending();
}

void Form::hideIfPending()
{
    if (std::exchange(m_hidePending, false))
        hide();
}

// The emblem's two timers hide and show it in the same wake-up; repainting for that would
// change no pixel. So the change is looked at only when the event's handlers are done (for the
// ticks of one wake-up, when the last of them is; for a change made outside any handler, in
// the next pass of the event loop), and repainted if the control still differs from the
// surface.
void Form::visibilityChanged()
{
    if (m_handlersRunning > 0) {
        m_visibilityLookWaiting = true;
        return;
    }
    if (m_visibilityRepaintPosted)
        return;
    m_visibilityRepaintPosted = true;
    QMetaObject::invokeMethod(this, &Form::repaintVisibility, Qt::QueuedConnection);
}

void Form::repaintVisibility()
{
    m_visibilityRepaintPosted = false;
    for (Control &control : m_controls) {
        if (control.takeVisibilityChange())
            updateControl(control);
    }
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    endPointerPress();
    seenChanged();
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (windowState() & Qt::WindowMinimized)
        endPointerPress();
    seenChanged();
}

void Form::closeEvent(QCloseEvent *event)
{
    // The window is unloaded as a whole; the window manager destroys it later.
    event->ignore();
    if (!m_shutDown)
        guarded([this] { m_environment.closeRequested(id()); });
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    seenChanged();
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // The first showing puts the focus on the lowest tab index that can take it; later
    // activations give it back to the control that last had it.
    Control *first = nullptr;
    for (Control &control : m_controls) {
        QWidget *w = control.widget();
        if (w && !w->isHidden() && control.spec().tabIndex >= 0
            && (!first || control.spec().tabIndex < first->spec().tabIndex))
            first = &control;
    }
    if (first)
        first->widget()->setFocus(Qt::OtherFocusReason);
}

} // namespace kelora
