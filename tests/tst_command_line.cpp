// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line and its start without a display, or on Windows with a platform it
// does not have, as a user meets them: the built program run as its own process, with the
// environment of each case; on Windows also as cmd runs it, through the console companion.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QtEndian>

namespace {

struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QStringList out; // standard output, by line
    QStringList err; // standard error, by line
};

QStringList lines(const QByteArray &text)
{
    // Windows programs end their lines with CR LF.
    QStringList result = QString::fromUtf8(text).remove(u'\r').split(u'\n');
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

// Starts `process` with nothing on its standard input and returns what it printed and how it
// ended; an empty Run when it has not ended within `milliseconds` (it is killed).
Run finish(QProcess &process, int milliseconds)
{
    process.start();
    process.closeWriteChannel();
    if (!process.waitForFinished(milliseconds)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), process.exitStatus(), lines(process.readAllStandardOutput()),
            lines(process.readAllStandardError())};
}

// Runs the program (`program`, else the build's) with nothing in its environment but PATH, HOME
// and `variables`, so no display, locale or platform of the test run reaches it.
Run runProgram(const QStringList &arguments, const QStringList &variables,
               const QString &program = QStringLiteral(KELORA_PROGRAM))
{
    QProcessEnvironment environment;
    const QProcessEnvironment outer = QProcessEnvironment::systemEnvironment();
    for (const char *keep : {"PATH", "HOME", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const QString name = QString::fromLatin1(keep);
        if (outer.contains(name))
            environment.insert(name, outer.value(name));
    }
    for (const QString &variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setArguments(arguments);
    return finish(process, 60000);
}

// Runs `kelora` as cmd runs a command typed at its prompt (`cmd /c`, the command line given
// as it stands), in the program's folder, and returns what cmd printed and its status.
Run runFromCmd(const QString &command)
{
#ifdef KELORA_COMPANION
    QProcess process;
    process.setProgram(QStringLiteral("cmd.exe"));
    process.setNativeArguments(QStringLiteral("/c ") + command);
    process.setWorkingDirectory(QStringLiteral(KELORA_COMPANION_FOLDER));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LANG"));
    process.setProcessEnvironment(environment);
    return finish(process, 30000);
#else
    Q_UNUSED(command);
    return {};
#endif
}

} // namespace

class tst_CommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void refusals_data();
    void refusals();
    void noDisplay_data();
    void noDisplay();
    void fromCmd_data();
    void fromCmd();
    void subsystems_data();
    void subsystems();
    void unknownPlatform_data();
    void unknownPlatform();
};

// --help and --version print on standard output and end with 0; with no display at all, so
// a window would have been fatal.
void tst_CommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("inOutput");

    const QString usage = QStringLiteral("Usage: kelora [--help | --version]");
    const QString version = QStringLiteral("Kelora " KELORA_VERSION);
    QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << usage
                            << "  -v, --version  Show the version and exit";
    QTest::newRow("-h") << QStringList{"-h"} << QStringList{} << usage << "Options:";
    QTest::newRow("-help, one dash")
        << QStringList{"-help"} << QStringList{} << usage << "Options:";
    QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << version
                               << "GNU General Public License, version 3 or later";
    QTest::newRow("-v") << QStringList{"-v"} << QStringList{} << version << "GNU";
    QTest::newRow("help before version")
        << QStringList{"--version", "--help"} << QStringList{} << usage << "Options:";
    QTest::newRow("Sinhala help") << QStringList{"--help"} << QStringList{"LANG=si_LK.UTF-8"}
                                  << "භාවිතය: kelora [--help | --version]"
                                  << "  -h, --help     මෙම උදව් පෙන්වා පිටවෙයි";
#ifndef Q_OS_WIN
    // LANGUAGE and LC_ALL are how Linux chooses; Windows has its display language (which Wine
    // takes from LANG).
    QTest::newRow("Tamil help, LANGUAGE first")
        << QStringList{"--help"} << QStringList{"LANG=si_LK.UTF-8", "LANGUAGE=ta"}
        << "பயன்பாடு: kelora [--help | --version]"
        << "விருப்பங்கள்:";
    QTest::newRow("Tamil version") << QStringList{"--version"} << QStringList{"LC_ALL=ta_LK.UTF-8"}
                                   << version << "கட்டற்ற மென்பொருள்";
#endif
}

void tst_CommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, firstLine);
    QFETCH(QString, inOutput);
    const Run run = runProgram(arguments, environment);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QStringList());
    QVERIFY(!run.out.isEmpty());
    QCOMPARE(run.out.first(), firstLine);
    QVERIFY2(run.out.join(u'\n').contains(inOutput), qPrintable(run.out.join(u'\n')));
}

// Anything else is refused with status 2: one line naming what was wrong, then the usage, all
// on standard error.
void tst_CommandLine::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("usage");

    const QString usage = QStringLiteral("Usage: kelora [--help | --version]");
    QTest::newRow("unknown long option")
        << QStringList{"--bogus"} << QStringList{} << "kelora: unknown option '--bogus'" << usage;
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << QStringList{} << "kelora: unknown option '-x'" << usage;
    QTest::newRow("unknown word after one dash")
        << QStringList{"-bogus"} << QStringList{} << "kelora: unknown option '-bogus'" << usage;
    QTest::newRow("unknown option with a value")
        << QStringList{"--size=2"} << QStringList{} << "kelora: unknown option '--size'" << usage;
    QTest::newRow("nothing after --")
        << QStringList{"--"} << QStringList{} << "kelora: no option given" << usage;
    QTest::newRow("unknown beside a known one")
        << QStringList{"--help", "--fullscreen"} << QStringList{}
        << "kelora: unknown option '--fullscreen'" << usage;
    QTest::newRow("an argument") << QStringList{"www.lankadeepa.lk"} << QStringList{}
                                 << "kelora: unexpected argument 'www.lankadeepa.lk'" << usage;
    // A value for an option that takes none: our own words, never the parser's English.
    QTest::newRow("a value for --version") << QStringList{"--version=2"} << QStringList{}
                                           << "kelora: option '--version' takes no value" << usage;
    QTest::newRow("a value for -h")
        << QStringList{"-h=x"} << QStringList{} << "kelora: option '-h' takes no value" << usage;
    QTest::newRow("a value after a valid option")
        << QStringList{"--help", "-version=1"} << QStringList{}
        << "kelora: option '-version' takes no value" << usage;
    QTest::newRow("an unknown option wins over a value")
        << QStringList{"--help=x", "--bogus"} << QStringList{} << "kelora: unknown option '--bogus'"
        << usage;
    QTest::newRow("a value for --help, in Sinhala")
        << QStringList{"--help=x"} << QStringList{"LANG=si_LK.UTF-8"}
        << "kelora: '--help' විකල්පය අගයක් නොගනී"
        << "භාවිතය: kelora [--help | --version]";
    QTest::newRow("a value for --help, in Tamil")
        << QStringList{"--help=x"} << QStringList{"LANG=ta_LK.UTF-8"}
        << "kelora: விருப்பம் '--help' மதிப்பை ஏற்காது"
        << "பயன்பாடு: kelora [--help | --version]";
    QTest::newRow("an argument, in Sinhala")
        << QStringList{"lankadeepa"} << QStringList{"LANG=si_LK.UTF-8"}
        << "kelora: 'lankadeepa' අනපේක්ෂිත පරාමිතියකි"
        << "භාවිතය: kelora [--help | --version]";
    QTest::newRow("in Sinhala") << QStringList{"--bogus"} << QStringList{"LANG=si_LK.UTF-8"}
                                << "kelora: '--bogus' නොදන්නා විකල්පයකි"
                                << "භාවිතය: kelora [--help | --version]";
}

void tst_CommandLine::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, error);
    QFETCH(QString, usage);
    const Run run = runProgram(arguments, environment);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QStringList());
    QVERIFY2(run.err.size() > 2, qPrintable(run.err.join(u'\n')));
    QCOMPARE(run.err.at(0), error);
    QCOMPARE(run.err.at(1), usage);
}

// Without a display to reach, the program says so in one line and ends with status 1: no
// abort, no core file, none of the toolkit's advice to reinstall it.
void tst_CommandLine::noDisplay_data()
{
#ifdef Q_OS_WIN
    QSKIP("a Windows program always has its desktop; a display to reach is X11's and Wayland's");
#endif
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("line");

    const QString english = QStringLiteral(
        "kelora: no display could be opened; Kelora needs a desktop session (X11 or Wayland)");
    QTest::newRow("no DISPLAY, no WAYLAND_DISPLAY") << QStringList{} << english;
    // A display number no X server here uses.
    QTest::newRow("unreachable X display") << QStringList{"DISPLAY=:7391"} << english;
    QTest::newRow("unreachable Wayland display")
        << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=kelora-none",
                       "XDG_RUNTIME_DIR=/nonexistent"}
        << english;
    // clang-format off
    QTest::newRow("in Sinhala")
        << QStringList{"LANG=si_LK.UTF-8"}
        << "kelora: කිසිදු තිරයක් විවෘත කළ නොහැකි විය; කෙලෝරා සඳහා වැඩතල සැසියක් "
           "අවශ්‍යයි (X11 හෝ Wayland)";
    QTest::newRow("in Tamil")
        << QStringList{"LANG=ta_LK.UTF-8", "DISPLAY=:7391"}
        << "kelora: எந்தத் திரையையும் திறக்க முடியவில்லை; கெலோராவுக்கு ஒரு பணிமேடை "
           "அமர்வு தேவை (X11 அல்லது Wayland)";
    // clang-format on
}

void tst_CommandLine::noDisplay()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, line);
    const Run run = runProgram({}, environment);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringList{line});
    QCOMPARE(run.out, QStringList());
}

// On Windows `kelora` typed in cmd (or PowerShell) runs kelora.com, the console companion: the
// shell waits for it, so the answer is printed before the prompt returns and the status is
// cmd's own (%ERRORLEVEL%), and the arguments reach kelora.exe exactly as they were typed.
void tst_CommandLine::fromCmd_data()
{
#ifndef KELORA_COMPANION
    QSKIP("the console companion is Windows'");
#endif
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("firstError");

    const QString version = QStringLiteral("Kelora " KELORA_VERSION);
    const QStringList versionLines{version,
                                   "Free software under the GNU General Public License, "
                                   "version 3 or later; there is no warranty."};
    QTest::newRow("--version") << "kelora --version" << 0 << versionLines << QString();
    QTest::newRow("--help")
        << "kelora --help" << 0
        << QStringList{"Usage: kelora [--help | --version]",
                       "Kelora opens Sri Lankan newspapers, news and learning sites from one "
                       "picture window.",
                       "",
                       "Options:",
                       "  -h, --help     Show this help and exit",
                       "  -v, --version  Show the version and exit"}
        << QString();
    QTest::newRow("refused") << "kelora --bogus" << 2 << QStringList{}
                             << "kelora: unknown option '--bogus'";
    QTest::newRow("quoted, with a space") << "kelora \"an argument\"" << 2 << QStringList{}
                                          << "kelora: unexpected argument 'an argument'";
    QTest::newRow("quotes inside quotes") << R"(kelora "say \"hi\" twice")" << 2 << QStringList{}
                                          << R"(kelora: unexpected argument 'say "hi" twice')";
    QTest::newRow("backslashes before a quote") << R"(kelora "C:\Temp\\")" << 2 << QStringList{}
                                                << R"(kelora: unexpected argument 'C:\Temp\')";
    QTest::newRow("Sinhala letters")
        << "kelora කෙලෝරා" << 2 << QStringList{} << "kelora: unexpected argument 'කෙලෝරා'";
    QTest::newRow("the program named with .com")
        << "kelora.com -v" << 0 << versionLines << QString();
}

void tst_CommandLine::fromCmd()
{
    QFETCH(QString, command);
    QFETCH(int, status);
    QFETCH(QStringList, out);
    QFETCH(QString, firstError);
    const Run run = runFromCmd(command);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, status);
    QCOMPARE(run.out, out);
    if (firstError.isEmpty()) {
        QCOMPARE(run.err, QStringList());
    } else {
        QVERIFY(!run.err.isEmpty());
        QCOMPARE(run.err.first(), firstError);
    }
}

// What makes the shells wait for one and not the other: the subsystem in the program's header.
void tst_CommandLine::subsystems_data()
{
#ifndef KELORA_COMPANION
    QSKIP("the console companion is Windows'");
#else
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("subsystem");
    QTest::newRow("kelora.com, a console program") << QStringLiteral(KELORA_COMPANION) << 3;
    QTest::newRow("kelora.exe, a GUI program") << QStringLiteral(KELORA_PROGRAM) << 2;
#endif
}

void tst_CommandLine::subsystems()
{
    QFETCH(QString, program);
    QFETCH(int, subsystem);
    QFile file(program);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(4096);
    QVERIFY(header.startsWith("MZ"));
    const auto peOffset = qFromLittleEndian<quint32>(header.constData() + 0x3c);
    QVERIFY(peOffset + 0x5e <= quint32(header.size()));
    QCOMPARE(header.mid(peOffset, 4), QByteArray("PE\0\0", 4));
    // The optional header follows the 20 bytes of the file header; its subsystem is at 68.
    QCOMPARE(int(qFromLittleEndian<quint16>(header.constData() + peOffset + 24 + 68)), subsystem);
}

// On Windows, where QT_QPA_PLATFORM names no platform linked into the program (xcb, set for the
// Linux programs of a session, say), the program says so before the toolkit would in its own
// English box, with the platform it has: in its own words, in a system message box (under Wine
// without a display it returns at once) and on standard error, and ends with status 1.
void tst_CommandLine::unknownPlatform_data()
{
#ifndef Q_OS_WIN
    QSKIP("the platforms are linked into the Windows program; elsewhere the toolkit loads them");
#endif
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("line");

    QTest::newRow("xcb") << QStringList{"QT_QPA_PLATFORM=xcb"}
                         << "kelora: Kelora cannot start: the environment variable "
                            "QT_QPA_PLATFORM is 'xcb', which names no platform that Kelora has. "
                            "Kelora has: windows. Remove the variable QT_QPA_PLATFORM, or set it "
                            "to one of those.";
    // The toolkit tries each platform of a list in turn, with its arguments after a colon.
    QTest::newRow("a list of others, with arguments")
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb:dpi=96"}
        << "kelora: Kelora cannot start: the environment variable QT_QPA_PLATFORM is "
           "'wayland;xcb:dpi=96', which names no platform that Kelora has. Kelora has: windows. "
           "Remove the variable QT_QPA_PLATFORM, or set it to one of those.";
    QTest::newRow("only separators") << QStringList{"QT_QPA_PLATFORM=;"}
                                     << "kelora: Kelora cannot start: the environment variable "
                                        "QT_QPA_PLATFORM is ';', which names no platform that "
                                        "Kelora has. Kelora has: windows. Remove the variable "
                                        "QT_QPA_PLATFORM, or set it to one of those.";
    // clang-format off
    QTest::newRow("wayland, in Sinhala")
        << QStringList{"QT_QPA_PLATFORM=wayland", "LANG=si_LK.UTF-8"}
        << "kelora: කෙලෝරා ආරම්භ කළ නොහැක: QT_QPA_PLATFORM පරිසර විචල්‍යයේ අගය 'wayland' වන "
           "අතර, එය කෙලෝරා සතු කිසිදු වේදිකාවක් නම් නොකරයි. කෙලෝරා සතු වේදිකා: windows. "
           "QT_QPA_PLATFORM විචල්‍යය ඉවත් කරන්න, නැතහොත් එය ඒවායින් එකකට සකසන්න.";
    QTest::newRow("nonsense, in Tamil")
        << QStringList{"QT_QPA_PLATFORM=nonsense", "LANG=ta_LK.UTF-8"}
        << "kelora: கெலோராவைத் தொடங்க முடியாது: QT_QPA_PLATFORM சூழல் மாறியின் மதிப்பு "
           "'nonsense'; அது கெலோராவிடம் உள்ள எந்தத் தளத்தையும் குறிக்கவில்லை. கெலோராவிடம் "
           "உள்ள தளங்கள்: windows. QT_QPA_PLATFORM மாறியை நீக்கவும், அல்லது அதை அவற்றில் "
           "ஒன்றாக அமைக்கவும்.";
    // clang-format on
}

void tst_CommandLine::unknownPlatform()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, line);
    const Run run = runProgram({}, environment);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringList{line});
    QCOMPARE(run.out, QStringList());
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_command_line.moc"
