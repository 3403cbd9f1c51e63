// SPDX-License-Identifier: GPL-3.0-or-later
// The portal window's clock, armed for each second of the platform's clock and paused while
// the window is out of sight.
#include "portal/portal_clock.h"

#include "model/environment.h"
#include "model/form.h"
#include "model/platform.h"
#include "model/timer_rule.h"

namespace kelora {

PortalClock::PortalClock(Form &portal, std::span<const QStringView> timers)
    : QObject(&portal), m_portal(portal), m_timer(this)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(platformTimerType(Qt::PreciseTimer));
    connect(&m_timer, &QTimer::timeout, this, &PortalClock::tick);
    connect(&portal, &Form::seenChanged, this, &PortalClock::seenChanged);
    for (QStringView name : timers)
        m_timers.push_back(&portal.control(name));
    for (Control *timer : m_timers)
        timer->setClock(&m_timer);
}

void PortalClock::tick()
{
    m_portal.tick(m_timers);
    // A tick may have taken the window out of sight, and told the clock so.
    if (m_portal.isSeen() && !m_portal.isShutDown())
        armForNextSecond();
}

// Out of sight nothing runs; back in sight the ticks run once, before the window is painted,
// so that it comes back with the time as it is.
void PortalClock::seenChanged(bool seen)
{
    if (seen)
        tick();
    else
        m_timer.stop();
}

// Just after the next whole second of the platform's clock: the time shown changes then and at
// no other moment.
void PortalClock::armForNextSecond()
{
    // ms, so that the new second has surely begun when the timer fires, early as it may be.
    constexpr int kAfterTheSecond = 1 + kTimerEarliness;
    const int msec = m_portal.environment().platform().now().time().msec();
    m_timer.start(platformTimerInterval(1000 - msec + kAfterTheSecond));
}

} // namespace kelora
