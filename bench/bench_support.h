// SPDX-License-Identifier: GPL-3.0-or-later
// What every benchmark program shares: clocks, the process's own CPU time, wake-ups and peak
// memory, waiting for a window's first paint, measuring a program idle in several states, and
// the one line format the driver reads.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

namespace kelora::bench {

// Nanoseconds on the system's monotonic clock, comparable across processes.
std::int64_t monotonicNs();

// User plus system CPU seconds of the whole process so far, every thread included.
double cpuSeconds();

// The process's peak resident set so far, in KiB.
long peakRssKiB();

// The resident set now, in KiB.
long currentRssKiB();

// Calls `then` once, when `window` is next painted. A window's children are painted in the
// same pass as the window, so by the time the event loop runs on, the whole tree is painted.
void onNextPaint(QWidget &window, std::function<void()> then);

// Shows `window` and runs the event loop until it and every child widget has been painted
// once.
void showAndWaitForFirstPaint(QWidget &window);

// Runs the event loop for `ms` milliseconds.
void waitMs(int ms);

// Runs the event loop until `condition` holds, at most `timeoutMs` milliseconds; whether it
// holds.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs);

// The voluntary context switches of one of the process's threads so far: each is one time
// the thread went to sleep and was woken again, that is one wake-up.
struct ThreadSwitches
{
    QString name; // "main" for the main thread, else the thread's own name
    long long count = 0;
};

// Every thread of the process, by thread id, read from /proc/self/task.
QHash<int, ThreadSwitches> threadSwitches();

// A state a program idles in, such as shown or minimised: `enter` brings it about.
struct IdleState
{
    QString name;
    int seconds = 0;
    std::function<void()> enter;
};

// From `window`'s next paint on, goes through `states` in turn: enters each, waits one second
// for the window system to settle, then measures over its seconds the CPU time of the process
// ("cpu_<state>_s") and the wake-ups per second of each thread ("wakeups_<state>_<thread>",
// "wakeups_<state>_total"). Then reports the peak memory ("peak_rss_kib") and leaves the event
// loop with 0. `fault`, asked at the end of each state, returns why the run does not count
// (the loop is then left with 1), or an empty string. A window that is not painted within
// `patienceSeconds` also fails the run.
void measureIdleFromNextPaint(QWidget &window, std::vector<IdleState> states, int patienceSeconds,
                              std::function<QString(const QString &state)> fault = {});

// Checks that suit most states: "shown" (on the screen and not minimised), "minimised" (taken
// off the screen by the window manager) and "hidden". An empty string when `window` is so.
QString windowStateFault(const QWidget &window, const QString &state);

// The median of `values`, a container of numbers.
template<typename Values> double median(Values values)
{
    std::ranges::sort(values);
    const auto n = std::size(values);
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
}

// Prints one figure as "figure <name> <value>" on standard output and flushes it, so the
// driver reads it even when the program is ended from outside.
void report(const QString &name, double value);

} // namespace kelora::bench
