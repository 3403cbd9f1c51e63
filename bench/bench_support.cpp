// Clocks, resource usage and first-paint detection for the benchmark programs.
#include "bench/bench_support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <memory>
#include <utility>

namespace kelora::bench {

namespace {

// Calls a function once, on the watched window's next paint, and then goes.
class PaintWatcher : public QObject
{
public:
    PaintWatcher(QWidget *window, std::function<void()> then)
        : QObject(window), m_window(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && m_then) {
            m_window->removeEventFilter(this);
            std::exchange(m_then, nullptr)();
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_then;
};

// A size in KiB from the kernel's status of this process, such as "VmRSS:".
long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    QTextStream in(&status);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        if (line.startsWith(QLatin1String(field)))
            return line.mid(qstrlen(field)).simplified().section(QLatin1Char(' '), 0, 0).toLong();
    }
    return -1;
}

} // namespace

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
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
    new PaintWatcher(&window, std::move(then));
}

void showAndWaitForFirstPaint(QWidget &window)
{
    bool painted = false;
    onNextPaint(window, [&painted] { painted = true; });
    window.show();
    // The paint that follows the window's exposure comes from the event loop; every child is
    // painted in the same pass, so the loop is left as soon as the window itself was.
    while (!painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void measureIdleFromNextPaint(QWidget &window, int seconds, int patienceSeconds,
                              std::function<QString()> fault)
{
    const auto measuring = std::make_shared<bool>(false);
    auto *app = QCoreApplication::instance();
    onNextPaint(window, [=] {
        QTimer::singleShot(1000, app, [=] {
            *measuring = true;
            const double cpuBefore = cpuSeconds();
            QTimer::singleShot(seconds * 1000, app, [=] {
                if (const QString why = fault ? fault() : QString(); !why.isEmpty()) {
                    std::fprintf(stderr, "%s\n", qPrintable(why));
                    QCoreApplication::exit(1);
                    return;
                }
                report(QStringLiteral("idle_cpu_s"), cpuSeconds() - cpuBefore);
                report(QStringLiteral("peak_rss_kib"), double(peakRssKiB()));
                QCoreApplication::exit(0);
            });
        });
    });
    QTimer::singleShot(patienceSeconds * 1000, app, [=] {
        if (!*measuring) {
            std::fprintf(stderr, "the window was not painted within %d s\n", patienceSeconds);
            QCoreApplication::exit(1);
        }
    });
}

void report(const QString &name, double value)
{
    std::printf("figure %s %.17g\n", qPrintable(name), value);
    std::fflush(stdout);
}

} // namespace kelora::bench
