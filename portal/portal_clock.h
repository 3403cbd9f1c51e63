// SPDX-License-Identifier: GPL-3.0-or-later
// The portal window's clock: it runs the readout's and the emblem's ticks just after each
// second, while the window is seen.
#pragma once

#include <QObject>
#include <QTimer>

#include <vector>

namespace kelora {

class Control;
class Form;

// The readout shows the time to the second, which changes only on the second, and the
// emblem's hide and show change no frame; so their ticks need to run only just after each
// change of the second, and only while the window is on the screen. Made with the first timer
// it takes, a child of its window.
class PortalClock : public QObject
{
    Q_OBJECT

public:
    // Takes a timer's ticks over from the window (a TickTaker).
    static void take(Form &portal, Control &timer);

    // One wake-up: the ticks of the timers taken, in the order taken; then the clock is armed
    // for the next second, if the window is still seen.
    void tick();
    const QTimer &timer() const { return m_timer; }
    const std::vector<Control *> &timers() const { return m_timers; }

private:
    explicit PortalClock(Form &portal);
    void seenChanged(bool seen);
    void armForNextSecond();

    Form &m_portal;
    QTimer m_timer; // single-shot, armed for just after the next second
    std::vector<Control *> m_timers;
};

} // namespace kelora
