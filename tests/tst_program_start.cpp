// SPDX-License-Identifier: GPL-3.0-or-later
// What the start of the program leaves behind: the window-system settings it makes for the
// application object's connection are taken back, so the web browser it starts does not
// inherit them, and a user's own setting is left as it is.
#include "app/program_start.h"

#include <QTest>

#include <optional>

using namespace kelora;

class tst_ProgramStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowSystemSettings_data();
    void windowSystemSettings();
};

void tst_ProgramStart::windowSystemSettings_data()
{
    QTest::addColumn<std::optional<QByteArray>>("user");
    QTest::addColumn<QByteArray>("meanwhile");
    QTest::newRow("unset by the user") << std::optional<QByteArray>() << QByteArray("1");
    QTest::newRow("the user's own") << std::optional<QByteArray>("0") << QByteArray("0");
}

void tst_ProgramStart::windowSystemSettings()
{
    QFETCH(std::optional<QByteArray>, user);
    QFETCH(QByteArray, meanwhile);
    if (user)
        qputenv("QT_XCB_NO_MITSHM", *user);
    else
        qunsetenv("QT_XCB_NO_MITSHM");
    {
        const WindowSystemSettings settings;
        QCOMPARE(qgetenv("QT_XCB_NO_MITSHM"), meanwhile);
    }
    QCOMPARE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"), user.has_value());
    if (user)
        QCOMPARE(qgetenv("QT_XCB_NO_MITSHM"), *user);
    qunsetenv("QT_XCB_NO_MITSHM");
}

QTEST_GUILESS_MAIN(tst_ProgramStart)
#include "tst_program_start.moc"
