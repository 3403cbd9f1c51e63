// SPDX-License-Identifier: GPL-3.0-or-later
// Clocks, resource usage, wake-up counts, first-paint detection and the idle measurement of the
// benchmark programs.
#include "bench/bench_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QObject>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#endif
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <utility>

namespace kelora::bench {

namespace {

// Calls a function once, on the watched window's next paint, and then goes.
class PaintWatcher : public QObject
{
public:
    // Parented to the window, so a watcher whose paint never comes is destroyed along with the
    // window.
    PaintWatcher(QWidget *window, std::function<void()> then)
        : QObject(window), m_window(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The m_then check makes the call happen once: after the first paint it is empty, so later
        // paints reaching the filter before removal takes effect are ignored.
        if (watched == m_window && event->type() == QEvent::Paint && m_then) {
            m_window->removeEventFilter(this);
            // std::exchange empties m_then before calling it, so a paint raised from inside the
            // callback finds nothing left to run.
            std::exchange(m_then, nullptr)();
            // Deferred deletion: the watcher is still inside its own eventFilter here, so it is
            // deleted only once control returns to the event loop.
            deleteLater();
        }
        // Returning false lets the paint event reach the window, so the watched paint still
        // happens.
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_then;
};

// A field of a status file of the kernel's, such as "VmRSS:" of /proc/self/status: its first
// word, or an empty string.
QString statusField(const QString &path, QLatin1StringView field)
{
    QFile status(path);
    if (!status.open(QIODevice::ReadOnly))
        return {};
    QTextStream in(&status);
    // Lines such as "VmHWM:     5120 kB" give "5120": the field name is cut off, spaces are
    // collapsed, and the first word is kept.
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        if (line.startsWith(field))
            return line.mid(field.size()).simplified().section(QLatin1Char(' '), 0, 0);
    }
    return {};
}

// A size in KiB from the kernel's status of this process.
long statusKiB(const char *field)
{
    const QString value
        = statusField(QStringLiteral("/proc/self/status"), QLatin1StringView(field));
    // -1 when the file cannot be opened or has no such field; callers report it as it is.
    return value.isEmpty() ? -1 : value.toLong();
}

// A thread's name as one word of a figure's name.
QString figureWord(QString name)
{
    // Built once and kept, since every reading of every thread passes through here; a name "a b/c"
    // becomes "a_b_c".
    static const QRegularExpression kOther(QStringLiteral("[^A-Za-z0-9_.:-]"));
    name.replace(kOther, QStringLiteral("_"));
    return name.isEmpty() ? QStringLiteral("unnamed") : name;
}

// Reports the wake-ups per second of each thread between two readings, threads of one name
// together; a thread that ended in between is not counted, one that started counts from 0.
void reportWakeups(const QString &state, const QHash<int, ThreadSwitches> &before,
                   const QHash<int, ThreadSwitches> &after, double seconds)
{
    QMap<QString, long long> byName;
    long long total = 0;
    for (auto it = after.begin(); it != after.end(); ++it) {
        // before.value gives a default count of 0 for a thread missing from the earlier reading,
        // which is how a new thread counts from 0. Threads found only in `before` are never
        // visited.
        const long long woken = it->count - before.value(it.key()).count;
        byName[figureWord(it->name)] += woken;
        total += woken;
    }
    for (auto it = byName.begin(); it != byName.end(); ++it)
        report(QStringLiteral("wakeups_%1_%2").arg(state, it.key()), it.value() / seconds);
    report(QStringLiteral("wakeups_%1_total").arg(state), total / seconds);
}

// Measures the states one after the other, then ends the event loop.
class IdleRun : public QObject
{
public:
    // Parented to the application object, so the run outlives the window's watcher that starts it.
    IdleRun(std::vector<IdleState> states, std::function<QString(const QString &)> fault)
        : QObject(QCoreApplication::instance()), m_states(std::move(states)),
          m_fault(std::move(fault))
    {
    }

    void start() { enterNext(); }
    bool measuring() const { return m_measuring; }

private:
    void enterNext()
    {
        // All states done: peak memory is reported once, at the very end, and exit(0) ends the
        // exec() in main.
        if (m_next == m_states.size()) {
            report(QStringLiteral("peak_rss_kib"), double(peakRssKiB()));
            QCoreApplication::exit(0);
            return;
        }
        const IdleState &state = m_states[m_next];
        if (state.enter)
            state.enter();
        // One second for the window system to settle after enter(), before any counter is read.
        QTimer::singleShot(1000, this, [this] { begin(); });
    }

    void begin()
    {
        m_measuring = true;
        m_cpu = cpuSeconds();
        m_switches = threadSwitches();
        m_startedNs = monotonicNs();
        // A state of 0 seconds fires on the next loop pass and yields near-zero time; the rates
        // then divide by that small measured span.
        QTimer::singleShot(m_states[m_next].seconds * 1000, this, [this] { end(); });
    }

    void end()
    {
        const double cpu = cpuSeconds() - m_cpu;
        const QHash<int, ThreadSwitches> switches = threadSwitches();
        // The real elapsed time, not the nominal seconds, since timers can fire late.
        const double seconds = (monotonicNs() - m_startedNs) / 1e9;
        const QString &state = m_states[m_next].name;
        // The fault is checked before anything is reported, so a failed state leaves no cpu or
        // wake-up figures of its own.
        if (const QString why = m_fault ? m_fault(state) : QString(); !why.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(state), qPrintable(why));
            QCoreApplication::exit(1);
            return;
        }
        report(QStringLiteral("cpu_%1_s").arg(state), cpu);
        reportWakeups(state, m_switches, switches, seconds);
        ++m_next;
        enterNext();
    }

    std::vector<IdleState> m_states;
    std::function<QString(const QString &)> m_fault;
    std::size_t m_next = 0;
    // Set in begin and never cleared; the patience watchdog only asks whether measuring ever
    // started.
    bool m_measuring = false;
    double m_cpu = 0;
    QHash<int, ThreadSwitches> m_switches;
    std::int64_t m_startedNs = 0;
};

} // namespace

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

double cpuSeconds()
{
#ifdef Q_OS_WIN
    // Windows has no getrusage; its process times count 100 ns.
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto seconds = [](const FILETIME &t) {
        // 100 ns ticks split in two 32-bit halves: high 1, low 0 gives 4294967296 ticks, which is
        // 429.4967296 s.
        return (double(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
#endif
}

long peakRssKiB()
{
    return statusKiB("VmHWM:");
}

long currentRssKiB()
{
    return statusKiB("VmRSS:");
}

void onNextPaint(QWidget &window, std::function<void()> then)
{
    // Not leaked: the watcher owns itself via its parent and deletes itself after the paint.
    new PaintWatcher(&window, std::move(then));
}

void showAndWaitForFirstPaint(QWidget &window)
{
    bool painted = false;
    // `painted` is on this stack frame and captured by reference; that is sound only because the
    // loop below does not return before it is set.
    onNextPaint(window, [&painted] { painted = true; });
    window.show();
    // The paint that follows the window's exposure comes from the event loop; every child is
    // painted in the same pass, so the loop is left as soon as the window itself was.
    while (!painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    // WaitForMoreEvents blocks until some event arrives; the deadline's own timeout is such an
    // event, so the loop wakes to see it expired even when nothing else happens.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    while (!condition()) {
        if (!deadline.isActive())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

QHash<int, ThreadSwitches> threadSwitches()
{
    QHash<int, ThreadSwitches> threads;
    const QString task = QStringLiteral("/proc/self/task/");
    // On Linux the main thread's task id equals the process id.
    const int main = int(getpid());
    for (const QString &tid : QDir(task).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString count = statusField(task + tid + QStringLiteral("/status"),
                                          QLatin1StringView("voluntary_ctxt_switches:"));
        if (count.isEmpty())
            continue; // the thread ended while the list was read
        QFile comm(task + tid + QStringLiteral("/comm"));
        // An unreadable comm leaves the name empty, which figureWord later turns into "unnamed".
        QString name = comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed()
                                                      : QString();
        if (tid.toInt() == main)
            name = QStringLiteral("main");
        threads.insert(tid.toInt(), {name, count.toLongLong()});
    }
    return threads;
}

void measureIdleFromNextPaint(QWidget &window, std::vector<IdleState> states, int patienceSeconds,
                              std::function<QString(const QString &state)> fault)
{
    auto *run = new IdleRun(std::move(states), std::move(fault));
    onNextPaint(window, [run] { run->start(); });
    // measuring turns true only one second after the paint, so a paint within the last second of
    // the patience still fails the run. With run as the context, the check is dropped if the run
    // is already gone.
    QTimer::singleShot(patienceSeconds * 1000, run, [run, patienceSeconds] {
        if (!run->measuring()) {
            std::fprintf(stderr, "the window was not painted within %d s\n", patienceSeconds);
            QCoreApplication::exit(1);
        }
    });
}

QString windowStateFault(const QWidget &window, const QString &state)
{
    const QWindow *handle = window.windowHandle();
    // No native window yet counts as not exposed.
    const bool exposed = handle && handle->isExposed();
    if (state == QLatin1String("shown"))
        return window.isVisible() && !window.isMinimized() && exposed
            ? QString()
            : QStringLiteral("the window left the screen");
    if (state == QLatin1String("minimised"))
        return window.isMinimized() && !exposed
            ? QString()
            : QStringLiteral("the window is not minimised (is a window manager running?)");
    if (state == QLatin1String("hidden"))
        return !window.isVisible() ? QString() : QStringLiteral("the window is on the screen");
    // Any other state name has no check and always passes.
    return {};
}

void report(const QString &name, double value)
{
    // %.17g prints enough digits for the double to be read back exactly by the driver.
    std::printf("figure %s %.17g\n", qPrintable(name), value);
    std::fflush(stdout);
}

} // namespace kelora::bench
