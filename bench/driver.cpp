// The benchmark driver: runs Kelora's benchmark programs and the plain-window baseline, one
// after the other, and prints one line per figure: ours, the baseline's, their ratio and the
// target.
//
//   kelora-bench [--runs N] [--idle SECONDS] [--idle-rounds N] [--rounds N] [--passes N]
//                [--only idle,ready,build,longrun] BINDIR
//
// The idle run needs a display (DISPLAY); every other run is offscreen.
#include "bench/bench_support.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using namespace kelora::bench;

struct Run
{
    QHash<QString, QList<double>> figures;
    std::int64_t startedNs = 0;

    double operator[](const char *name) const
    {
        const QList<double> values = figures.value(QLatin1String(name));
        if (values.isEmpty()) {
            std::fprintf(stderr, "kelora-bench: no figure %s\n", name);
            std::exit(1);
        }
        return values.last();
    }
};

// Runs a program to its end and collects the "figure NAME VALUE" lines it printed. What it
// writes to standard error is shown only when it fails.
Run runProgram(const QString &program, const QStringList &arguments, bool offscreen, int timeoutMs)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    Run run;
    run.startedNs = monotonicNs();
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(timeoutMs)
        || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "kelora-bench: %s %s failed:\n%s\n", qPrintable(program),
                     qPrintable(arguments.join(QLatin1Char(' '))),
                     process.readAllStandardError().constData());
        std::exit(1);
    }
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() == 3 && words[0] == "figure")
            run.figures[QString::fromLatin1(words[1])].append(words[2].toDouble());
    }
    return run;
}

double mib(double kib)
{
    return kib / 1024.0;
}

int missed = 0;

// One figure; a line without a target is there for comparison only.
void line(const QString &name, double ours, double baseline, const QString &target = {},
          bool met = true)
{
    const double ratio = baseline > 0 ? ours / baseline : 0;
    const QString verdict = target.isEmpty()
        ? QStringLiteral("(for comparison)")
        : target + (met ? QStringLiteral(": met") : QStringLiteral(": NOT MET"));
    std::printf("%-62s %10.3f %10.3f %8.2f  %s\n", qPrintable(name), ours, baseline, ratio,
                qPrintable(verdict));
    std::fflush(stdout);
    if (!met)
        ++missed;
}

struct Options
{
    QString bin;
    int runs = 21;
    int idleSeconds = 30;
    int idleRounds = 3;
    int rounds = 15;
    int passes = 10;
};

// Idle: ours, the plain window and the plain window with one empty timer at the platform's
// smallest period (what any program that ticks that often costs here), one after the other,
// each on the display for the same time. The cost of a wake-up on a shared machine drifts
// from minute to minute, so the three take turns for several rounds and each figure is the
// median of its rounds.
void idle(const Options &options)
{
    const QStringList seconds{QString::number(options.idleSeconds)};
    const QStringList plain = QStringList{QStringLiteral("--idle")} + seconds;
    const QStringList ticking = plain + QStringList{QStringLiteral("--tick"), QStringLiteral("15")};
    const int timeout = (options.idleSeconds + 60) * 1000;
    QList<double> oursCpu, plainCpu, tickingCpu, oursRss, plainRss;
    for (int round = 0; round < options.idleRounds; ++round) {
        const Run ours = runProgram(options.bin + "kelora-bench-idle", seconds, false, timeout);
        const Run base = runProgram(options.bin + "kelora-baseline", plain, false, timeout);
        const Run tick = runProgram(options.bin + "kelora-baseline", ticking, false, timeout);
        oursCpu << ours["idle_cpu_s"];
        plainCpu << base["idle_cpu_s"];
        tickingCpu << tick["idle_cpu_s"];
        oursRss << ours["peak_rss_kib"];
        plainRss << base["peak_rss_kib"];
    }
    const double budget = 0.01 * options.idleSeconds; // 1 % of one core
    const QString rounds = QStringLiteral("median of %1").arg(options.idleRounds);
    line(QStringLiteral("idle CPU over %1 s on screen, all timers, %2 (CPU s)")
             .arg(options.idleSeconds)
             .arg(rounds),
         median(oursCpu), median(plainCpu),
         QStringLiteral("<= %1 CPU s, 1 % of a core").arg(budget, 0, 'f', 2),
         median(oursCpu) <= budget);
    line(QStringLiteral("idle CPU against the plain window with an empty 15 ms timer"),
         median(oursCpu), median(tickingCpu));
    const double oursPeak = mib(*std::ranges::max_element(oursRss));
    const double basePeak = mib(*std::ranges::max_element(plainRss));
    line(QStringLiteral("peak memory of the idle runs (MiB)"), oursPeak, basePeak,
         QStringLiteral("<= baseline + 8 MiB"), oursPeak <= basePeak + 8);
}

// Time to a ready window, from process start: alternating the two, after a warm-up of each.
void ready(const Options &options)
{
    const auto once = [](const QString &program, const QStringList &arguments) {
        const Run run = runProgram(program, arguments, true, 60000);
        return std::pair{(run["ready_ns"] - run.startedNs) / 1e6, run["peak_rss_kib"]};
    };
    const QString ours = options.bin + "kelora-bench-ready";
    const QString base = options.bin + "kelora-baseline";
    const QStringList baseArguments{QStringLiteral("--ready")};
    once(ours, {});
    once(base, baseArguments);
    QList<double> oursMs, baseMs, oursRss, baseRss;
    for (int i = 0; i < options.runs; ++i) {
        const auto [ms, rss] = once(ours, {});
        oursMs << ms;
        oursRss << rss;
        const auto [baseOneMs, baseOneRss] = once(base, baseArguments);
        baseMs << baseOneMs;
        baseRss << baseOneRss;
    }
    line(QStringLiteral("time to a ready portal window, median of %1 runs (ms)").arg(options.runs),
         median(oursMs), median(baseMs), QStringLiteral("<= 1.30x"),
         median(oursMs) <= 1.3 * median(baseMs));
    const double oursPeak = mib(*std::ranges::max_element(oursRss));
    const double basePeak = mib(*std::ranges::max_element(baseRss));
    line(QStringLiteral("peak memory of the ready runs (MiB)"), oursPeak, basePeak,
         QStringLiteral("<= baseline + 8 MiB"), oursPeak <= basePeak + 8);
}

// One portal build in process, against decoding its pictures alone.
void build(const Options &options)
{
    const Run run = runProgram(options.bin + "kelora-bench-build",
                               {QString::number(options.rounds)}, true, 300000);
    const double buildMs = run["build_ns"] / 1e6;
    const double decodeMs = run["decode_ns"] / 1e6;
    line(QStringLiteral("one portal build vs decoding its %1 pictures, median of %2 (ms)")
             .arg(run["pictures"])
             .arg(options.rounds),
         buildMs, decodeMs, QStringLiteral("<= 1.50x"), buildMs <= 1.5 * decodeMs);
    const double shownMs = run["decode_shown_ns"] / 1e6;
    line(QStringLiteral("one portal build vs decoding only what the window shows (ms)"), buildMs,
         shownMs, QStringLiteral("<= 1.50x"), buildMs <= 1.5 * shownMs);
}

// The long run: the later passes against the earlier ones.
void longRun(const Options &options)
{
    const Run run = runProgram(options.bin + "kelora-bench-longrun",
                               {QString::number(options.passes)}, true, 3600000);
    const QList<double> cpu = run.figures.value(QStringLiteral("pass_cpu_s"));
    const QList<double> rss = run.figures.value(QStringLiteral("pass_rss_kib"));
    if (cpu.size() != options.passes || rss.size() != options.passes || options.passes < 2) {
        std::fprintf(stderr, "kelora-bench: the long run reported %lld passes\n",
                     static_cast<long long>(cpu.size()));
        std::exit(1);
    }
    const qsizetype half = options.passes / 2;
    const double early = median(cpu.first(half));
    const double late = median(cpu.last(options.passes - half));
    line(QStringLiteral("long run: CPU per pass, median of passes %1-%2 vs 1-%3 (CPU s)")
             .arg(half + 1)
             .arg(options.passes)
             .arg(half),
         late, early, QStringLiteral("<= 1.25x"), late <= 1.25 * early);
    line(QStringLiteral("long run: memory after pass %1 vs after pass 1 (MiB)").arg(options.passes),
         mib(rss.last()), mib(rss.first()), QStringLiteral("grows < 1 MiB"),
         rss.last() - rss.first() < 1024);
    std::printf("long run: %d full credit-line passes after the first short one, %g hand-overs, "
                "%.2f simulated hours, CPU per pass %.3f to %.3f s, peak memory %.1f MiB\n",
                options.passes, run["handovers"], run["simulated_s"] / 3600.0,
                *std::ranges::min_element(cpu), *std::ranges::max_element(cpu),
                mib(run["peak_rss_kib"]));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const auto option = [&args](const char *name) -> std::optional<QString> {
        const qsizetype at = args.indexOf(QLatin1String(name));
        if (at < 0 || at + 1 >= args.size())
            return std::nullopt;
        const QString value = args.at(at + 1);
        args.remove(at, 2);
        return value;
    };
    Options options;
    options.runs = std::max(option("--runs").value_or("21").toInt(), 10);
    options.idleSeconds = option("--idle").value_or("30").toInt();
    options.idleRounds = std::max(option("--idle-rounds").value_or("3").toInt(), 1);
    options.rounds = option("--rounds").value_or("15").toInt();
    options.passes = option("--passes").value_or("10").toInt();
    const QStringList parts = option("--only").value_or("idle,ready,build,longrun").split(',');
    if (args.size() != 1) {
        std::fprintf(stderr,
                     "usage: kelora-bench [--runs N] [--idle SECONDS] [--idle-rounds N] "
                     "[--rounds N] "
                     "[--passes N] [--only idle,ready,build,longrun] BINDIR\n");
        return 2;
    }
    options.bin = args.first() + QLatin1Char('/');

    std::printf("Kelora against a plain frameless Qt window of the same size showing the same "
                "background (%d cores, Qt %s)\n",
                QThread::idealThreadCount(), qVersion());
    std::printf("%-62s %10s %10s %8s  %s\n", "figure", "ours", "baseline", "ratio", "target");
    if (parts.contains(QLatin1String("idle")))
        idle(options);
    if (parts.contains(QLatin1String("ready")))
        ready(options);
    if (parts.contains(QLatin1String("build")))
        build(options);
    if (parts.contains(QLatin1String("longrun")))
        longRun(options);
    std::printf(missed ? "targets: %d NOT MET\n" : "targets: all met\n", missed);
    return 0;
}
