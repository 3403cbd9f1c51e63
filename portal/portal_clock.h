// SPDX-License-Identifier: GPL-3.0-or-later
// The portal window's clock: it runs the readout's and the emblem's ticks just after each
// second, while the window is seen.
#pragma once

#include <QObject>
#include <QStringView>
#include <QTimer>

#include <span>
#include <vector>

namespace kelora {

class Control;
class Form;

// The readout shows the time to the second, which changes only on the second, and the
// emblem's hide and show change no frame; so their ticks need to run only just after each
// change of the second, and only while the window is on the screen. A child of its window,
// made with it.
class PortalClock : public QObject
{
    Q_OBJECT

public:
    // Runs the named timers of `portal`, in the order named, in place of their own QTimers.
    // The window loads out of sight: the clock waits until it is seen. Throws RuntimeError
    // when the window has no timer of a name.
    PortalClock(Form &portal, std::span<const QStringView> timers);

    // One wake-up: the ticks of its timers, in the order named; then the clock is armed for
    // the next second, if the window is still seen.
    void tick();
    const QTimer &timer() const { return m_timer; }

private:
    void seenChanged(bool seen);
    void armForNextSecond();

    Form &m_portal;
    QTimer m_timer; // single-shot, armed for just after the next second
    std::vector<Control *> m_timers;
};

} // namespace kelora
