// SPDX-License-Identifier: GPL-3.0-or-later
// A live window's life: loading, starting, showing and hiding, shutting down and the first
// focus, and the one way its events reach their handlers, with the program's error convention.
#include "model/form.h"

#include "model/cursors.h"
#include "model/environment.h"
#include "model/form_accessible.h"
#include "model/platform.h"
#include "model/runtime_error.h"
#include "model/screen_fit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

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
    startTimers();
}

void Form::shutDown()
{
    m_shutDown = true;
    stopTimers();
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
    // A hide asked by what runs as the window comes into sight waits in turn for the showing
    // to be done: Qt puts the window on the screen after its show event, and a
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

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    endPointerPress();
    updateSeen();
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (windowState() & Qt::WindowMinimized)
        endPointerPress();
    updateSeen();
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
    updateSeen();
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
