// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark driver: runs Kelora's benchmark programs and the plain-window baseline, one
// after the other, and prints one line per figure: ours, what it is set against (the
// baseline's or a floor), their ratio and the target; the wake-ups also as a table.
//
//   kelora-bench [--runs N] [--idle SECONDS] [--idle-rounds N] [--state-seconds N]
//                [--clock SECONDS] [--rounds N] [--passes N]
//                [--only idle,hover,clock,ready,build,longrun] BINDIR
//
// The idle, hover and clock runs need a display (DISPLAY) with a window manager, which
// minimises; every other run is offscreen.
#include "bench/bench_support.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QThread>

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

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

    // A figure that may be missing, such as the wake-ups of a thread the run did not have.
    double value(const QString &name, double missing = 0) const
    {
        const QList<double> values = figures.value(name);
        return values.isEmpty() ? missing : values.last();
    }
};

// Runs a program to its end and collects the "figure NAME VALUE" lines it printed. What it
// writes to standard error is shown only when it fails. With a `cpu`, the program runs on that
// CPU alone, as under `taskset -c CPU`; the affinity is set in the child before it starts the
// program, so no other program's start is timed with it.
Run runProgram(const QString &program, const QStringList &arguments, bool offscreen, int timeoutMs,
               int cpu = -1)
{
    QProcess process;
    if (cpu >= 0) {
        process.setChildProcessModifier([cpu] {
            cpu_set_t set;
            CPU_ZERO(&set);
            CPU_SET(cpu, &set);
            if (sched_setaffinity(0, sizeof set, &set) != 0)
                _exit(127);
        });
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen screen is 800x800 unless configured: the portal window would be drawn
    // scaled down to fit it. The build directory holds a 1920x1080 screen beside the programs.
    if (offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=%1/screens.json")
                               .arg(QFileInfo(program).absolutePath()));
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

// One figure; a line without a target is there for comparison only, one without anything to
// set it against (a NaN `against`) shows dashes there.
void line(const QString &name, double ours, double against, const QString &target = {},
          bool met = true)
{
    const QString verdict = target.isEmpty()
        ? QStringLiteral("(for comparison)")
        : target + (met ? QStringLiteral(": met") : QStringLiteral(": NOT MET"));
    if (std::isnan(against))
        std::printf("%-66s %10.3f %10s %8s  %s\n", qPrintable(name), ours, "-", "-",
                    qPrintable(verdict));
    else if (against > 0)
        std::printf("%-66s %10.3f %10.3f %8.2f  %s\n", qPrintable(name), ours, against,
                    ours / against, qPrintable(verdict));
    else
        std::printf("%-66s %10.3f %10.3f %8s  %s\n", qPrintable(name), ours, against, "-",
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
    int stateSeconds = 10;
    int clockSeconds = 20;
    int rounds = 15;
    int passes = 10;
};

// Peak memory may exceed the plain window's by this much.
constexpr double kMemoryMarginMiB = 4e6 / (1024.0 * 1024.0); // 4 MB

// The median over runs of one figure; a run without it counts it as 0 (a thread it lacked).
double medianOf(const QList<Run> &runs, const QString &name)
{
    std::vector<double> values;
    for (const Run &run : runs)
        values.push_back(run.value(name));
    return median(values);
}

// The programs of the idle rounds, in the order they take turns.
struct IdleProgram
{
    const char *label;
    const char *binary;
    QStringList arguments;
    bool states; // also measured minimised and hidden
    QList<Run> runs;
};

constexpr const char *kStates[] = {"shown", "minimised", "hidden"};

// Wake-ups per second per thread: one block per state, one column per program, the threads
// of every program by name (each program's own main thread as "main").
void wakeupTable(const std::vector<IdleProgram> &programs, int rounds)
{
    std::printf("\nwake-ups per second, median of %d rounds (voluntary context switches per "
                "thread)\n",
                rounds);
    std::printf("%-12s %-22s", "state", "thread");
    for (const IdleProgram &program : programs) {
        if (program.states)
            std::printf(" %16s", program.label);
    }
    std::printf("\n");
    for (const char *state : kStates) {
        const QString prefix = QStringLiteral("wakeups_%1_").arg(QLatin1String(state));
        QStringList threads;
        for (const IdleProgram &program : programs) {
            for (const Run &run : program.runs) {
                for (auto it = run.figures.begin(); it != run.figures.end(); ++it) {
                    const QString thread = it.key().mid(prefix.size());
                    if (it.key().startsWith(prefix) && !threads.contains(thread))
                        threads << thread;
                }
            }
        }
        threads.removeAll(QStringLiteral("total"));
        threads.removeAll(QStringLiteral("main"));
        std::ranges::sort(threads);
        threads.prepend(QStringLiteral("main"));
        threads.prepend(QStringLiteral("total"));
        for (const QString &thread : threads) {
            std::printf("%-12s %-22s", thread == QLatin1String("total") ? state : "",
                        thread == QLatin1String("total") ? "all threads" : qPrintable(thread));
            for (const IdleProgram &program : programs) {
                if (program.states)
                    std::printf(" %16.2f", medianOf(program.runs, prefix + thread));
            }
            std::printf("\n");
        }
    }
    std::printf("\n");
}

// Idle: ours, the plain window, the plain window with one empty 1 s timer (the floor of any
// program that keeps a clock of seconds), the plain window with one empty timer at the
// platform's smallest period and with one at 500 ms (two wake-ups a second), one after the
// other, each on the display for the same time; the first three also minimised and hidden.
// The cost of a wake-up on a shared machine drifts from minute to minute, so the programs take
// turns for several rounds and each figure is the median of its rounds.
void idle(const Options &options)
{
    const QStringList seconds{QString::number(options.idleSeconds)};
    const QStringList plain = QStringList{QStringLiteral("--idle")} + seconds;
    const QStringList states{QStringLiteral("--states"), QString::number(options.stateSeconds)};
    std::vector<IdleProgram> programs{
        {"Kelora", "kelora-bench-idle", seconds + QStringList{states.last()}, true, {}},
        {"plain window", "kelora-baseline", plain + states, true, {}},
        {"floor: 1 s timer",
         "kelora-baseline",
         plain + states + QStringList{QStringLiteral("--tick"), QStringLiteral("1000")},
         true,
         {}},
        {"15 ms timer",
         "kelora-baseline",
         plain + QStringList{QStringLiteral("--tick"), QStringLiteral("15")},
         false,
         {}},
        {"500 ms timer",
         "kelora-baseline",
         plain + QStringList{QStringLiteral("--tick"), QStringLiteral("500")},
         false,
         {}},
    };
    const int timeout = (options.idleSeconds + 2 * options.stateSeconds + 60) * 1000;
    for (int round = 0; round < options.idleRounds; ++round) {
        for (IdleProgram &program : programs)
            program.runs << runProgram(options.bin + program.binary, program.arguments, false,
                                       timeout);
    }
    wakeupTable(programs, options.idleRounds);
    const QList<Run> &ours = programs[0].runs;
    const QList<Run> &base = programs[1].runs;
    const QList<Run> &floor = programs[2].runs;
    const QList<Run> &ticking = programs[3].runs;
    const QList<Run> &twice = programs[4].runs;
    const auto wakeups = [&](const char *state, double target) {
        const QString name = QStringLiteral("wakeups_%1_total").arg(QLatin1String(state));
        line(QStringLiteral("wake-ups per second, %1, all threads, vs the floor")
                 .arg(QLatin1String(state)),
             medianOf(ours, name), medianOf(floor, name), QStringLiteral("<= %1 per s").arg(target),
             medianOf(ours, name) <= target);
    };
    wakeups("shown", 3);
    wakeups("minimised", 2);
    wakeups("hidden", 2);

    const QString rounds = QStringLiteral("median of %1").arg(options.idleRounds);
    const double oursCpu = medianOf(ours, QStringLiteral("cpu_shown_s"));
    const double budget = 0.01 * options.idleSeconds; // 1 % of one core
    line(QStringLiteral("idle CPU over %1 s on screen, all timers, %2 (CPU s)")
             .arg(options.idleSeconds)
             .arg(rounds),
         oursCpu, medianOf(base, QStringLiteral("cpu_shown_s")),
         QStringLiteral("<= %1 CPU s, 1 % of a core").arg(budget, 0, 'f', 2), oursCpu <= budget);
    // Within 0.02 CPU s over 30 s of the floor: the same share of the time over other lengths.
    const double margin = 0.02 * options.idleSeconds / 30.0;
    const double floorCpu = medianOf(floor, QStringLiteral("cpu_shown_s"));
    line(QStringLiteral("idle CPU shown against the plain window with an empty 1 s timer"), oursCpu,
         floorCpu, QStringLiteral("<= floor + %1 CPU s").arg(margin, 0, 'f', 3),
         oursCpu <= floorCpu + margin);
    // Shown, Kelora wakes twice a second, for the clock and for the credit line, which keeps
    // its own schedule; this is the floor of any program that does.
    line(QStringLiteral("idle CPU shown against the plain window with an empty 500 ms timer"),
         oursCpu, medianOf(twice, QStringLiteral("cpu_shown_s")));
    line(QStringLiteral("idle CPU shown against the plain window with an empty 15 ms timer"),
         oursCpu, medianOf(ticking, QStringLiteral("cpu_shown_s")));
    for (const char *state : {"minimised", "hidden"}) {
        const QString name = QStringLiteral("cpu_%1_s").arg(QLatin1String(state));
        line(QStringLiteral("idle CPU %1 over %2 s against the floor (CPU s)")
                 .arg(QLatin1String(state))
                 .arg(options.stateSeconds),
             medianOf(ours, name), medianOf(floor, name));
    }
    const auto peak = [](const QList<Run> &runs) {
        double most = 0;
        for (const Run &run : runs)
            most = std::max(most, mib(run["peak_rss_kib"]));
        return most;
    };
    line(QStringLiteral("peak memory of the idle runs (MiB)"), peak(ours), peak(base),
         QStringLiteral("<= baseline + 4 MB"), peak(ours) <= peak(base) + kMemoryMarginMiB);
}

// Repaint area per hover case, against the area of the buttons whose caption came or went.
void hover(const Options &options)
{
    struct Case
    {
        const char *figure;
        const char *description;
    };
    static constexpr Case kCases[] = {
        {"onto_link", "onto a link button from the bare window"},
        {"link_to_link", "from one link button to the next"},
        {"onto_about", "onto the about button, which has no caption"},
        {"to_bare", "back to the bare window, clearing two captions"},
    };
    const Run run = runProgram(options.bin + "kelora-bench-hover", {}, false, 120000);
    int withChange = 0, inNextFrame = 0;
    for (const Case &hoverCase : kCases) {
        const QString name = QStringLiteral("hover_%1_").arg(QLatin1String(hoverCase.figure));
        const double area = run.value(name + QStringLiteral("px"), -1);
        const double floor = run.value(name + QStringLiteral("floor_px"), -1);
        if (area < 0 || floor < 0) {
            std::fprintf(stderr, "kelora-bench: no hover figures for %s\n", hoverCase.figure);
            std::exit(1);
        }
        line(QStringLiteral("repaint area %1 (px)").arg(QLatin1String(hoverCase.description)), area,
             floor, QStringLiteral("at the floor"), area <= floor);
        std::printf("    of it the window beneath the buttons: %.0f px\n",
                    run.value(name + QStringLiteral("window_px")));
        // Only a move that changes a caption has a change to show.
        if (const double next = run.value(name + QStringLiteral("next_frame"), -1); next >= 0) {
            ++withChange;
            inNextFrame += next > 0;
        }
    }
    line(QStringLiteral("hover cases whose caption changes are in the next frame"), inNextFrame,
         withChange, QStringLiteral("all %1").arg(withChange), inNextFrame == withChange);
}

// How long after the wall-clock second the readout shows the new time.
void clockLatency(const Options &options)
{
    const Run run
        = runProgram(options.bin + "kelora-bench-clock", {QString::number(options.clockSeconds)},
                     false, (options.clockSeconds + 60) * 1000);
    const QString seconds = QStringLiteral("%1 seconds").arg(run["clock_seconds_shown"]);
    line(QStringLiteral("clock: new time painted after the second, median of %1 (ms)").arg(seconds),
         run["clock_late_median_ms"], std::nan(""), QStringLiteral("<= 5 ms"),
         run["clock_late_median_ms"] <= 5);
    line(QStringLiteral("clock: the same, 90th percentile (ms)"), run["clock_late_p90_ms"],
         std::nan(""));
    if (run["clock_stale"] > 0)
        std::printf("    %g of them painted only after the next second had begun\n",
                    run["clock_stale"]);
}

// The CPUs this program may run on.
std::vector<int> usableCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set))
                cpus.push_back(cpu);
        }
    }
    return cpus;
}

// Time to a ready window, from process start: alternating the two, after a warm-up of each,
// pinned to one CPU at a time. Unpinned, the time swings with where the scheduler happens to
// put the program's threads beside the other programs of the machine, more than with anything
// the program does; pinned, both programs meet the same CPU, each CPU in turn. The unpinned
// runs are still printed, for comparison: pinned, the font list's helper thread can no longer
// run beside the picture decoding, and the difference shows what it gains.
void ready(const Options &options)
{
    const auto once = [](const QString &program, const QStringList &arguments, int cpu) {
        const Run run = runProgram(program, arguments, true, 60000, cpu);
        return std::pair{(run["ready_ns"] - run.startedNs) / 1e6, run["peak_rss_kib"]};
    };
    const QString ours = options.bin + "kelora-bench-ready";
    const QString base = options.bin + "kelora-baseline";
    const QStringList baseArguments{QStringLiteral("--ready")};
    QList<double> oursMs, baseMs, oursRss, baseRss;
    std::vector<int> cpus = usableCpus();
    cpus.push_back(-1); // unpinned, last
    for (const int cpu : cpus) {
        once(ours, {}, cpu);
        once(base, baseArguments, cpu);
        QList<double> oursOnCpu, baseOnCpu;
        for (int i = 0; i < options.runs; ++i) {
            const auto [ms, rss] = once(ours, {}, cpu);
            oursOnCpu << ms;
            oursRss << rss;
            const auto [baseOneMs, baseOneRss] = once(base, baseArguments, cpu);
            baseOnCpu << baseOneMs;
            baseRss << baseOneRss;
        }
        const QString where
            = cpu >= 0 ? QStringLiteral("on CPU %1").arg(cpu) : QStringLiteral("unpinned");
        line(QStringLiteral("time to a ready portal window %1, median of %2 runs (ms)")
                 .arg(where)
                 .arg(options.runs),
             median(oursOnCpu), median(baseOnCpu));
        if (cpu >= 0) {
            oursMs << oursOnCpu;
            baseMs << baseOnCpu;
        }
    }
    line(QStringLiteral("time to a ready portal window, pinned, median of all %1 runs (ms)")
             .arg(oursMs.size()),
         median(oursMs), median(baseMs), QStringLiteral("<= 1.30x"),
         median(oursMs) <= 1.3 * median(baseMs));
    const double oursPeak = mib(*std::ranges::max_element(oursRss));
    const double basePeak = mib(*std::ranges::max_element(baseRss));
    line(QStringLiteral("peak memory of the ready runs (MiB)"), oursPeak, basePeak,
         QStringLiteral("<= baseline + 4 MB"), oursPeak <= basePeak + kMemoryMarginMiB);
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
    options.stateSeconds = std::max(option("--state-seconds").value_or("10").toInt(), 1);
    options.clockSeconds = std::max(option("--clock").value_or("20").toInt(), 4);
    options.rounds = option("--rounds").value_or("15").toInt();
    options.passes = option("--passes").value_or("10").toInt();
    const QStringList parts
        = option("--only").value_or("idle,hover,clock,ready,build,longrun").split(',');
    if (args.size() != 1) {
        std::fprintf(stderr,
                     "usage: kelora-bench [--runs N] [--idle SECONDS] [--idle-rounds N] "
                     "[--state-seconds N] [--clock SECONDS] [--rounds N] [--passes N] "
                     "[--only idle,hover,clock,ready,build,longrun] BINDIR\n");
        return 2;
    }
    options.bin = args.first() + QLatin1Char('/');

    std::printf("Kelora against a plain frameless Qt window of the same size showing the same "
                "background, or against a floor where the line says so (%d cores, Qt %s)\n",
                QThread::idealThreadCount(), qVersion());
    std::printf("%-66s %10s %10s %8s  %s\n", "figure", "ours", "against", "ratio", "target");
    if (parts.contains(QLatin1String("idle")))
        idle(options);
    if (parts.contains(QLatin1String("hover")))
        hover(options);
    if (parts.contains(QLatin1String("clock")))
        clockLatency(options);
    if (parts.contains(QLatin1String("ready")))
        ready(options);
    if (parts.contains(QLatin1String("build")))
        build(options);
    if (parts.contains(QLatin1String("longrun")))
        longRun(options);
    std::printf(missed ? "targets: %d NOT MET\n" : "targets: all met\n", missed);
    return 0;
}
