// SPDX-License-Identifier: GPL-3.0-or-later
// A window's timers and its sight: the ticks of its timers as wake-ups, and the word when the
// window comes into sight or goes out of it.
#include "model/form.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace kelora {

// Timers start in description order, so that of two due together the earlier ticks first. A
// timer without a handler is never started: its ticks would change nothing.
void Form::startTimers()
{
    m_seen = isSeen();
    for (Control &control : m_controls) {
        if (!control.timer() || !control.handles(Event::Timer))
            continue;
        if (const TickTaker take = control.tickTaker())
            take(*this, control);
        else
            control.timer()->start();
    }
}

// Every timer of the window, its controls' and those that took their ticks over.
void Form::stopTimers()
{
    const QList<QTimer *> timers = findChildren<QTimer *>();
    for (QTimer *timer : timers)
        timer->stop();
}

void Form::tick(std::span<Control *const> timers)
{
    if (m_shutDown)
        return;
    beginHandlers();
    for (Control *timer : timers)
        dispatch(timer, Event::Timer);
    endHandlers();
    // What the ticks changed is painted in this same wake-up rather than in another pass of
    // the event loop.
    if (!m_shutDown && m_seen)
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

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
    // What runs as the window comes into sight may take it out of sight again; such a hide
    // waits for the showing to be done (see endHandlers()).
    const bool outer = std::exchange(m_comingIntoSight, seen);
    Q_EMIT seenChanged(seen);
    m_comingIntoSight = outer;
}

} // namespace kelora
