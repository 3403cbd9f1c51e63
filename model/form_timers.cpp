// SPDX-License-Identifier: GPL-3.0-or-later
// A window's timers: started in description order, stopped together, and the ticks of one
// wake-up run as one event.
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

} // namespace kelora
