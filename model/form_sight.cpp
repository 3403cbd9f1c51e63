// SPDX-License-Identifier: GPL-3.0-or-later
// When a live window is seen, and what waits for the end of an event's handlers. Every rule of
// the window's showing and hiding is here:
//
// - The window is seen while it is shown and not minimised. seenChanged() tells each change as
//   the toolkit reports it; a window coming into sight hears it before it is painted again, and
//   a window going out of sight gives its pixels back.
// - An event's handlers run as one: nested runs (the ticks of one wake-up, a handler that
//   shows another window) end with the outermost, and two things wait for that end.
// - A hide asked by a handler happens then, unless a handler has shown the window again by
//   then: a hide and show in one event (the minimise image's) must not take the window off
//   the screen, which on Wayland would make a new native window and lose the minimise request
//   to it. A hide asked outside any handler happens at once.
// - A hide asked while the window is coming into sight (by what runs as it does) waits further,
//   for the showing to be done: Qt puts the window on the screen after its show event, and a
//   showNormal() shows it after its state change, whatever the window was told in between.
// - A windowless control shown or hidden is looked at once the handlers are done, and its place
//   repainted only if it then still differs from what the surface shows: the emblem's two
//   timers hide and show it in one wake-up, which changes no pixel. A change made outside any
//   handler is looked at in the next pass of the event loop.
// - The window takes the focus at its first showing, and later only while the user is in one
//   of the program's windows; it comes to the front once the running handler is done.
#include "model/form.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace kelora {

bool Form::isSeen() const
{
    return isVisible() && !(windowState() & Qt::WindowMinimized);
}

void Form::updateSeen()
{
    const bool seen = isSeen();
    if (seen == m_seen || m_shutDown)
        return;
    m_seen = seen;
    if (!seen)
        releasePixels();
    const bool outer = std::exchange(m_comingIntoSight, seen);
    Q_EMIT seenChanged(seen);
    m_comingIntoSight = outer;
}

void Form::beginHandlers()
{
    ++m_handlersRunning;
}

void Form::endHandlers()
{
    if (--m_handlersRunning > 0)
        return;
    if (std::exchange(m_visibilityLookWaiting, false) && !m_shutDown)
        repaintVisibility();
    if (!m_hidePending)
        return;
    if (m_comingIntoSight)
        QMetaObject::invokeMethod(this, &Form::hideIfPending, Qt::QueuedConnection);
    else
        hideIfPending();
}

void Form::hideWindow()
{
    if (m_handlersRunning > 0)
        m_hidePending = true;
    else
        hide();
}

void Form::hideIfPending()
{
    if (std::exchange(m_hidePending, false))
        hide();
}

void Form::showWindow()
{
    m_hidePending = false;
    // The hand-over brings the window back every twelve minutes, when the user may be typing in
    // another program: then it only comes to the front.
    const bool activate = !m_shownOnce || QApplication::activeWindow();
    setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    // The window system plugins (X11, Windows) read the wish from the native window, which takes
    // the attribute only when it is made; a window shown before needs it told again.
    if (QWindow *window = windowHandle())
        window->setProperty("_q_showWithoutActivating", !activate);
    show();
    // Raising or activating a minimised window would restore it on most desktops. A handler
    // that goes on to minimise the window (the minimise image) would otherwise see it restored,
    // since on X11 the activation of a window just mapped is sent only when the server reports
    // it mapped, after the minimise request.
    QTimer::singleShot(0, this, [this, activate] {
        if (!m_shutDown && isVisible() && !(windowState() & Qt::WindowMinimized)) {
            raise();
            if (activate)
                activateWindow();
        }
    });
}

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

} // namespace kelora
