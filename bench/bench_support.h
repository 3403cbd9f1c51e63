// What every benchmark program shares: clocks, the process's own CPU time and peak memory,
// waiting for a window's first paint, and the one line format the driver reads.
#pragma once

#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>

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

// From `window`'s next paint on, waits one second, then measures the CPU time the process
// spends over `seconds` seconds and reports it ("idle_cpu_s") with the peak memory
// ("peak_rss_kib"), and leaves the event loop with 0. `fault`, asked at the end, returns why
// the run does not count (the loop is then left with 1), or an empty string. A window that is
// not painted within `patienceSeconds` also fails the run.
void measureIdleFromNextPaint(QWidget &window, int seconds, int patienceSeconds,
                              std::function<QString()> fault = {});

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
