// SPDX-License-Identifier: GPL-3.0-or-later
// A window's timers: started in description order, stopped together, and the ticks of one
// wake-up run as one event.
#include "model/form.h"

#include <QCoreApplication>
#include <QTimer>

namespace kelora {

// Timers start in description order, so that of two due together the earlier ticks first. A
// timer without a handler is never started: its ticks would change nothing. A timer that a
// clock runs is the clock's to wake.
void Form::startTimers()
{
    for (Control &control : m_controls) {
        if (control.timer() && control.handles(Event::Timer) && !control.clock())
            control.timer()->start();
    }
}

// Every QTimer that wakes the window: its timers' own and the clocks that run some of them.
void Form::stopTimers()
{
    for (Control &control : m_controls) {
        if (QTimer *timer = control.timer())
            timer->stop();
        if (QTimer *clock = control.clock())
            clock->stop();
    }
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
