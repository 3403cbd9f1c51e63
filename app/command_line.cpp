// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help and --version, answered before any window is made.
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace kelora {

namespace {

// Written here rather than by QCommandLineParser, whose own words ("Usage:", "Options:") would
// stay English in every language.
QString helpText()
{
    return QStringLiteral("%1\n%2\n\n%3\n  -h, --help     %4\n  -v, --version  %5\n")
        .arg(QCoreApplication::translate("CommandLine", "Usage: kelora [--help | --version]"),
             QCoreApplication::translate("CommandLine",
                                         "Kelora opens Sri Lankan newspapers, news and learning "
                                         "sites from one picture window."),
             QCoreApplication::translate("CommandLine", "Options:"),
             QCoreApplication::translate("CommandLine", "Show this help and exit"),
             QCoreApplication::translate("CommandLine", "Show the version and exit"));
}

QString versionText()
{
    return QStringLiteral("Kelora " KELORA_VERSION "\n%1\n")
        .arg(QCoreApplication::translate("CommandLine",
                                         "Free software under the GNU General Public License, "
                                         "version 3 or later; there is no warranty."));
}

void print(std::FILE *stream, const QString &text)
{
    // UTF-8 everywhere: a Linux locale's own encoding, and what a Windows console is set to.
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

// An unknown option as it was typed ("-x", "--bogus", "-bogus"), for the user to find it.
QString asTyped(const QString &name, const QStringList &arguments)
{
    for (const QString &argument : arguments.sliced(1)) {
        const QString option = argument.section(u'=', 0, 0);
        if (option.startsWith(u'-')
            && QStringView(option).sliced(option.startsWith(u"--") ? 2 : 1) == name)
            return option;
    }
    return QStringLiteral("--") + name;
}

// The option given a value ("--help=x" gives "--help"): both options are plain switches, so
// this is the parser's only other refusal.
QString givenAValue(const QStringList &arguments)
{
    for (const QString &argument : arguments.sliced(1)) {
        if (argument == u"--")
            break;
        if (argument.startsWith(u'-') && argument.contains(u'='))
            return argument.section(u'=', 0, 0);
    }
    return {};
}

int refuse(const QString &error)
{
    print(stderr, QStringLiteral("kelora: %1\n%2").arg(error, helpText()));
    return 2;
}

} // namespace

int answerCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-help" means "--help", not the four options h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({help, version});

    if (!parser.parse(arguments)) {
        // The parser's own error text would stay English in every language.
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            return refuse(QCoreApplication::translate("CommandLine", "option '%1' takes no value")
                              .arg(givenAValue(arguments)));
        return refuse(QCoreApplication::translate("CommandLine", "unknown option '%1'")
                          .arg(asTyped(unknown.first(), arguments)));
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                          .arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        print(stdout, helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, versionText());
        return 0;
    }
    // A lone "--" ends the options without giving one.
    return refuse(QCoreApplication::translate("CommandLine", "no option given"));
}

} // namespace kelora
