// SPDX-License-Identifier: GPL-3.0-or-later
// The captions' font. CTest runs this twice: on the system as the tests install it, where a
// font that draws Sinhala is found, and with a font configuration that knows only the
// Liberation faces (tests/fonts/without-sinhala.conf, KELORA_WITHOUT_SINHALA set), where one
// line on standard error names the package that brings such a font, the toolkit's warning does
// not repeat at every caption painted, and the captions still come and go.
#include "testsupport.h"

#include "app/sinhala_font.h"
#include "portal/link_catalogue.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using namespace kelora;

namespace {

QStringList g_messages;

void record(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_messages << text;
}

qsizetype shapingWarnings()
{
    return std::count_if(g_messages.cbegin(), g_messages.cend(), [](const QString &message) {
        return message.trimmed().startsWith(QLatin1StringView("OpenType support missing"));
    });
}

bool withoutSinhala()
{
    return qEnvironmentVariableIsSet("KELORA_WITHOUT_SINHALA");
}

// Shows every link button's caption and paints it.
void paintEveryCaption(Form &portal)
{
    for (const LinkEntry &link : linkCatalogue()) {
        Control &button = portal.control(QString(link.controlName));
        moveTo(portal, button.pixelRect().center());
        QCOMPARE(button.caption(), QString(link.hoverText));
        button.widget()->grab();
    }
}

// What `say` writes to standard error.
QString standardErrorOf(const std::function<void()> &say)
{
    QTemporaryFile file;
    if (!file.open())
        return QStringLiteral("(no temporary file)");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    say();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    file.seek(0);
    return QString::fromUtf8(file.readAll());
}

} // namespace

class tst_SinhalaFont : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fontFound();
    void withoutASinhalaFont();
};

void tst_SinhalaFont::fontFound()
{
    QCOMPARE(canDrawSinhala(), !withoutSinhala());
}

void tst_SinhalaFont::withoutASinhalaFont()
{
    if (!withoutSinhala())
        QSKIP("needs the font configuration without Sinhala");
    const QtMessageHandler previous = qInstallMessageHandler(record);
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);

    // The toolkit's own warning, which comes at every caption shaped.
    paintEveryCaption(portal);
    QVERIFY(shapingWarnings() > 0);

    const QString said = standardErrorOf([] {
        reportMissingSinhalaFont();
        reportMissingSinhalaFont();
    });
    QCOMPARE(said.count(u'\n'), 1);
    QVERIFY2(said.contains(QStringLiteral("fonts-noto-core")), qPrintable(said));

    // The toolkit's warning, word for word, no longer gets through; other messages do.
    const auto warning = std::find_if(g_messages.cbegin(), g_messages.cend(), [](const QString &m) {
        return m.trimmed().startsWith(QLatin1StringView("OpenType support missing"));
    });
    const QString toolkitWarning = *warning;
    g_messages.clear();
    qWarning("%s", qPrintable(toolkitWarning));
    qWarning("another warning");
    QCOMPARE(g_messages, QStringList{QStringLiteral("another warning")});

    g_messages.clear();
    moveTo(portal, QPoint(28, 590)); // the bare window clears every caption
    paintEveryCaption(portal);
    QCOMPARE(shapingWarnings(), 0);
    QVERIFY(program.platform.errors.empty());
    qInstallMessageHandler(previous);
}

QTEST_MAIN(tst_SinhalaFont)
#include "tst_sinhala_font.moc"
