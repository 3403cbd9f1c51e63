// What every benchmark program shares: clocks, the process's own CPU time and peak memory,
// waiting for a window's first paint, and the one line format the driver reads.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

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

// Prints one figure as "figure <name> <value>" on standard output and flushes it, so the
// driver reads it even when the program is ended from outside.
void report(const QString &name, double value);

} // namespace kelora::bench
