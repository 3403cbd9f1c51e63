// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop clock: the local date and time it reads agree with the system's, in every time
// zone and after the zone changes while the program runs.
#include "app/qt_platform.h"

#include <QDateTime>
#include <QTest>

#include <ctime>

using namespace kelora;

class tst_Clock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase();
    void readsTheSystemsLocalTime();
};

namespace {

// Makes `zone` (a POSIX TZ value, which needs no zone files; none for the system's zone) the
// process's local zone.
void setZone(const QByteArray &zone)
{
    if (zone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

// Waits for the next whole second of UTC, when any zone change must be seen.
void waitForNextSecond()
{
    const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentMSecsSinceEpoch() / 1000 != second, 2000);
}

} // namespace

void tst_Clock::cleanupTestCase()
{
    qunsetenv("TZ");
    tzset();
}

void tst_Clock::readsTheSystemsLocalTime()
{
    // One clock across all the zones, as the zone changes under a running program.
    const QtPlatform platform;
#ifdef Q_OS_WIN
    // Windows' clock (GetLocalTime, which Qt reads) keeps to the system's zone whatever TZ says,
    // so the C library's zone must be the system's too.
    const QList<QByteArray> zones{""};
#else
    const QList<QByteArray> zones{"IST-5:30", "UTC0", "HST10", "NPT-5:45", "EST5EDT,M3.2.0,M11.1.0",
                                  "IST-5:30"};
#endif
    for (const QByteArray &zone : zones) {
        setZone(zone);
        waitForNextSecond();
        for (int read = 0; read < 20; ++read) {
            const QDateTime before = QDateTime::currentDateTime();
            const QDateTime ours = platform.now();
            const QDateTime after = QDateTime::currentDateTime();
            QVERIFY2(before.offsetFromUtc() == after.offsetFromUtc(), "the zone changed");
            QCOMPARE(ours.offsetFromUtc(), before.offsetFromUtc());
            // The same instant as the system reads, and the same wall-clock reading there.
            QVERIFY(before <= ours && ours <= after);
            const QDateTime wallBefore(before.date(), before.time());
            const QDateTime wallOurs(ours.date(), ours.time());
            const QDateTime wallAfter(after.date(), after.time());
            QVERIFY2(wallBefore <= wallOurs && wallOurs <= wallAfter,
                     qPrintable(zone + ": " + ours.toString(Qt::ISODateWithMs).toLatin1()
                                + " is not between " + before.toString(Qt::ISODateWithMs).toLatin1()
                                + " and " + after.toString(Qt::ISODateWithMs).toLatin1()));
            QTest::qWait(7);
        }
    }
}

QTEST_GUILESS_MAIN(tst_Clock)
#include "tst_clock.moc"
