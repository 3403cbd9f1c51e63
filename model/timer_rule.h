// SPDX-License-Identifier: GPL-3.0-or-later
// How the program's timers are armed on this platform: the one rule that every timer of every
// window keeps to.
#pragma once

#include <QtGlobal>

#include <algorithm>

namespace kelora {

// On Windows the toolkit arms a precise timer, and any timer of 20 ms or less, as a multimedia
// timer, which raises the whole system's timer resolution to 1 ms while it runs: a known drain
// on laptop batteries. There every timer is coarse and longer than that, so that it runs on the
// system's own tick (15.6 ms). Elsewhere a timer is armed as it is asked for.
#ifdef Q_OS_WIN
inline constexpr bool kCoarseTimersOnly = true;
#else
inline constexpr bool kCoarseTimersOnly = false;
#endif

// The type a timer is given here, for the type the program wants.
constexpr Qt::TimerType platformTimerType(Qt::TimerType wanted)
{
    return kCoarseTimersOnly ? Qt::CoarseTimer : wanted;
}

// The interval a timer is given here, in milliseconds, for the interval the program wants.
constexpr int platformTimerInterval(int wanted)
{
    constexpr int kShortestCoarse = 21; // 20 ms and less the toolkit makes precise on Windows
    return kCoarseTimersOnly ? std::max(wanted, kShortestCoarse) : wanted;
}

// How long before its interval is over a timer may fire here, in milliseconds: Windows counts
// the interval from the system's last tick before the timer was armed.
inline constexpr int kTimerEarliness = kCoarseTimersOnly ? 16 : 0;

} // namespace kelora
