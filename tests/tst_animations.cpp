// SPDX-License-Identifier: GPL-3.0-or-later
// The portal window's clock, emblem and credit line, and the splash window whose hand-over
// shows the portal window. Timer ticks are fired directly, except in the one real-time test.
#include "testsupport.h"
#include "window_states.h"

#include "model/timer_rule.h"
#include "portal/portal_clock.h"
#include "portal/readout_text.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHash>
#include <QLocale>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <cmath>
#include <ctime>

using namespace kelora;

namespace {

// The zone as the C library reads TZ: Windows' own reads only the POSIX form, with names of
// three letters, and applies the United States' summer-time rule to any zone with one.
QByteArray cLibraryZone(const QByteArray &zone)
{
#ifdef Q_OS_WIN
    static const QHash<QByteArray, QByteArray> posix{{"Asia/Colombo", "IST-5:30"},
                                                     {"America/New_York", "EST5EDT"}};
    return posix.value(zone, zone);
#else
    return zone;
#endif
}

// The user's locale and time zone for the life of a test, as a desktop session sets them.
class LocaleAndZone
{
public:
    LocaleAndZone(const QString &locale, const QByteArray &zone)
        : m_locale(QLocale()), m_zone(qgetenv("TZ")), m_hadZone(qEnvironmentVariableIsSet("TZ"))
    {
        QLocale::setDefault(QLocale(locale));
        qputenv("TZ", cLibraryZone(zone));
        tzset();
    }
    ~LocaleAndZone()
    {
        QLocale::setDefault(m_locale);
        if (m_hadZone)
            qputenv("TZ", m_zone);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QLocale m_locale; // the default before, given back
    QByteArray m_zone;
    bool m_hadZone;
};

// The portal window's clock, which runs the readout's and the emblem's ticks.
PortalClock &portalClock(Form &portal)
{
    auto *clock = portal.findChild<PortalClock *>();
    if (!clock)
        qFatal("the portal window has no clock");
    return *clock;
}

} // namespace

class tst_Animations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void creditLine_data();
    void creditLine();
    void readout_data();
    void readout();
    void readoutOfOneInstant_data();
    void readoutOfOneInstant();
    void readoutFitsItsLabel_data();
    void readoutFitsItsLabel();
    void emblem();
    void clockWakesJustAfterTheSecond_data();
    void clockWakesJustAfterTheSecond();
    void noTimerRaisesWindowsTimerResolution();
    void emblemTicksWithTheClock();
    void unseenWindowWaits_data();
    void unseenWindowWaits();
    void splashProgressAndLabel();
    void handOver_data();
    void handOver();
    void splashReloadsFresh();
    void portalAppearsAboutSevenSecondsAfterStart();
};

void tst_Animations::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The credit line moves 10 units left at each tick. Once it stands its own width or more left
// of the window, the next tick starts it again far to the right, at the splash window's outer
// width, 7380: reading that width loads the splash window hidden, or reads the one still loaded
// without loading it afresh.
void tst_Animations::creditLine_data()
{
    const float width = TestProgram().portal().control(u"Label1").width();
    QTest::addColumn<bool>("asDesigned");    // the line is where the window puts it, at `from`
    QTest::addColumn<float>("from");         // else it is put there before the first tick
    QTest::addColumn<int>("moves");          // ticks that move it before the one that restarts it
    QTest::addColumn<QList<int>>("inSight"); // the moves after which it is inside the window
    QTest::addColumn<bool>("splashLoaded");  // already, its progress bar a step on
    // clang-format off
    QTest::newRow("first pass") << true << 22.648f << 3 << QList<int>{1, 2} << false;
    QTest::newRow("later pass") << false << 7380.0f << 739 << QList<int>{736, 737, 738} << false;
    QTest::newRow("just inside its width") << false << std::nextafter(-width, 0.0f) << 1 << QList<int>{} << false;
    QTest::newRow("exactly its width out") << false << -width << 0 << QList<int>{} << false;
    QTest::newRow("splash window still loaded") << false << -width << 0 << QList<int>{} << true;
    // clang-format on
}

void tst_Animations::creditLine()
{
    QFETCH(bool, asDesigned);
    QFETCH(float, from);
    QFETCH(int, moves);
    QFETCH(QList<int>, inSight);
    QFETCH(bool, splashLoaded);
    TestProgram program;
    Form &portal = program.portal();
    Control &line = portal.control(u"Label1");
    if (!asDesigned)
        line.setLeft(from);
    const float start = line.left();
    if (asDesigned)
        QVERIFY2(qAbs(start - from) < 0.001f, qPrintable(QString::number(start)));
    else
        QCOMPARE(start, from); // exactly, at the edge of a restart
    const QRect before = line.pixelRect();
    Form *splash = nullptr;
    if (splashLoaded) {
        splash = &program.windows.Get(WindowId::Form1);
        fire(*splash, u"Timer1");
    }

    QList<int> seen;
    for (int tick = 1; tick <= moves; ++tick) {
        fire(portal, u"Timer5");
        QCOMPARE(line.left(), start - 10.0f * tick);
        QCOMPARE(line.pixelRect().top(), before.top()); // it moves sideways only
        QCOMPARE(line.pixelRect().size(), before.size());
        QCOMPARE(program.windows.find(WindowId::Form1), splash);
        if (line.pixelRect().intersects(portal.rect()))
            seen << tick;
    }
    QCOMPARE(seen, inSight);

    fire(portal, u"Timer5");
    QCOMPARE(line.left(), 7380.0f);
    QVERIFY(program.windows.isLoaded(WindowId::Form1));
    QVERIFY(!program.windows.find(WindowId::Form1)->isVisible());
    if (splash) {
        QCOMPARE(program.windows.find(WindowId::Form1), splash);
        QCOMPARE(splash->control(u"Picture2").width(), 1265.0f);
    }
}

// The character a locale puts between a time and its AM/PM text, as the locale itself writes a
// short time: a space in older locale data, a narrow no-break space in newer.
namespace {
QString amPmSpace(const QLocale &locale)
{
    const QString time = locale.toString(QTime(7, 38), QLocale::ShortFormat);
    const qsizetype at = time.indexOf(locale.amText());
    return at > 0 ? time.mid(at - 1, 1) : QString();
}
} // namespace

// The readout in the user's locale and time zone: hours, minutes and seconds with the
// locale's 12- or 24-hour convention, never a zone; `_` in a row is the locale's own space
// before AM/PM. One instant, 02:08:19 UTC on 13 December 2026, is morning in Colombo and the
// evening before in New York; a second one is midnight in Colombo.
void tst_Animations::readout_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<qint64>("instant");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    const qint64 morning
        = QDateTime(QDate(2026, 12, 13), QTime(2, 8, 19), QTimeZone::utc()).toSecsSinceEpoch();
    const qint64 midnight
        = QDateTime(QDate(2026, 12, 31), QTime(18, 30), QTimeZone::utc()).toSecsSinceEpoch();
    const QByteArray colombo = "Asia/Colombo";
    const QByteArray newYork = "America/New_York";
    // clang-format off
    QTest::newRow("C, Colombo") << "C" << colombo << morning << "13 Dec 2026" << "07:38:19";
    QTest::newRow("C, New York") << "C" << newYork << morning << "12 Dec 2026" << "21:08:19";
    QTest::newRow("en_US, Colombo") << "en_US" << colombo << morning << "12/13/26" << "7:38:19_AM";
    QTest::newRow("en_US, New York") << "en_US" << newYork << morning << "12/12/26" << "9:08:19_PM";
    QTest::newRow("en_GB, Colombo") << "en_GB" << colombo << morning << "13/12/2026" << "07:38:19";
    QTest::newRow("en_GB, New York") << "en_GB" << newYork << morning << "12/12/2026" << "21:08:19";
    QTest::newRow("si_LK, Colombo") << "si_LK" << colombo << morning << "2026-12-13" << "07.38.19";
    QTest::newRow("si_LK, New York") << "si_LK" << newYork << morning << "2026-12-12" << "21.08.19";
    QTest::newRow("ta_LK, Colombo") << "ta_LK" << colombo << morning << "13/12/26" << "07:38:19";
    QTest::newRow("ta_LK, New York") << "ta_LK" << newYork << morning << "12/12/26" << "21:08:19";
    QTest::newRow("C, midnight") << "C" << colombo << midnight << "1 Jan 2027" << "00:00:00";
    QTest::newRow("en_US, midnight") << "en_US" << colombo << midnight << "1/1/27" << "12:00:00_AM";
    // clang-format on
}

void tst_Animations::readout()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, zone);
    QFETCH(qint64, instant);
    QFETCH(QString, date);
    QFETCH(QString, time);
    const LocaleAndZone setting(locale, zone);
    TestProgram program;
    program.platform.clock = QDateTime::fromSecsSinceEpoch(instant);
    Form &portal = program.portal();
    QVERIFY(portal.control(u"Label2").caption().isEmpty());
    QVERIFY(portal.control(u"Label3").caption().isEmpty());
    fire(portal, u"Timer1");
    QCOMPARE(portal.control(u"Label2").caption(), date);
    QCOMPARE(portal.control(u"Label3").caption(), time.replace(u'_', amPmSpace(QLocale(locale))));
}

// The date and the time come from one reading of the clock: on a clock that moves on a
// millisecond at each reading, a tick in the last millisecond of a day shows that day's date
// beside that day's time, never the next day's midnight beside the old date.
void tst_Animations::readoutOfOneInstant_data()
{
    QTest::addColumn<QDateTime>("clock");
    QTest::newRow("the last millisecond of a day")
        << QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59, 999));
    QTest::newRow("the last millisecond of a year")
        << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999));
}

void tst_Animations::readoutOfOneInstant()
{
    QFETCH(QDateTime, clock);
    TestProgram program;
    program.platform.clock = clock;
    program.platform.msPerRead = 1;
    Form &portal = program.portal();
    fire(portal, u"Timer1");
    const QLocale locale;
    QCOMPARE(portal.control(u"Label2").caption(), readoutDate(locale, clock.date()));
    QCOMPARE(portal.control(u"Label3").caption(), readoutTime(locale, clock.time()));
}

// Every time of day, with the widest hours and AM/PM texts of the locale, stands on one line
// in the time label (the label would break a wider text at its spaces), every character drawn
// with the label's own face, the space before AM/PM among them.
void tst_Animations::readoutFitsItsLabel_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name : {"C", "en_US", "en_GB", "si_LK", "ta_LK"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_Animations::readoutFitsItsLabel()
{
    QFETCH(QString, locale);
    const LocaleAndZone setting(locale, "Asia/Colombo");
    TestProgram program;
    Form &portal = program.portal();
    Control &label = portal.control(u"Label3");
    const QFont font = portal.paintedText(label.spec(), {}).font;
    const QFontMetrics metrics(font);
    const int room = label.pixelRect().width();
    int widest = 0;
    QString widestText;
    for (int minute = 0; minute < 24 * 60; ++minute) {
        program.platform.clock
            = QDateTime(QDate(2026, 12, 13), QTime(minute / 60, minute % 60, minute % 60));
        fire(portal, u"Timer1");
        const QString text = label.caption();
        for (const char32_t character : text.toUcs4())
            QVERIFY2(metrics.inFontUcs4(character),
                     qPrintable(QStringLiteral("U+%1 of \"%2\" is not in %3")
                                    .arg(uint(character), 4, 16, QLatin1Char('0'))
                                    .arg(text, font.family())));
        if (const int width = metrics.horizontalAdvance(text); width > widest) {
            widest = width;
            widestText = text;
        }
    }
    QVERIFY2(widest <= room,
             qPrintable(QStringLiteral("\"%1\" is %2 px wide in a %3 px label")
                            .arg(widestText)
                            .arg(widest)
                            .arg(room)));
}

void tst_Animations::emblem()
{
    TestProgram program;
    Form &portal = program.portal();
    Control &emblem = portal.control(u"Image1");
    fire(portal, u"Timer3");
    QVERIFY(!emblem.isVisible());
    fire(portal, u"Timer3");
    QVERIFY(!emblem.isVisible());
    fire(portal, u"Timer2");
    QVERIFY(emblem.isVisible());
    fire(portal, u"Timer4"); // ticks, and nothing happens
    QVERIFY(emblem.isVisible());
}

// The portal's clock wakes the program just after each second, the one moment its text
// changes, and only while the window is seen. On Windows its timer is a coarse one of more than
// 20 ms, which leaves the system's timer resolution alone: it is armed a system tick (16 ms)
// later, since such a timer may fire up to a tick early.
void tst_Animations::clockWakesJustAfterTheSecond_data()
{
    QTest::addColumn<int>("shownAt");   // ms past 07:38:22 when the window is shown
    QTest::addColumn<int>("tickAt");    // ms past 07:38:23 when the clock ticks next
    QTest::addColumn<int>("firstWait"); // the timer's interval after each, on this platform
    QTest::addColumn<int>("nextWait");
#ifdef Q_OS_WIN
    QTest::newRow("a quarter past") << 250 << 1 << 767 << 1016;
    QTest::newRow("a few ms before the second") << 997 << 16 << 21 << 1001;
    QTest::newRow("a tick fired early") << 600 << -2 << 417 << 21;
#else
    QTest::newRow("a quarter past") << 250 << 1 << 751 << 1000;
    QTest::newRow("a few ms before the second") << 997 << 16 << 4 << 985;
    QTest::newRow("a tick fired early") << 600 << -2 << 401 << 3;
#endif
}

void tst_Animations::clockWakesJustAfterTheSecond()
{
    QFETCH(int, shownAt);
    QFETCH(int, tickAt);
    QFETCH(int, firstWait);
    QFETCH(int, nextWait);
    TestProgram program;
    const QDateTime second(QDate(2026, 12, 13), QTime(7, 38, 22));
    program.platform.clock = second.addMSecs(shownAt);
    Form &portal = program.portal();
    const PortalClock &clock = portalClock(portal);
    QVERIFY(!clock.timer().isActive()); // loaded hidden, it waits
    for (const char16_t *name : {u"Timer1", u"Timer2", u"Timer3", u"Timer4"})
        QVERIFY(!portal.control(name).timer()->isActive()); // the clock ticks for them
    program.windows.Show(WindowId::Frmkel);
    // It ran as the window came into sight, before any paint.
    QCOMPARE(portal.control(u"Label3").caption(), QStringLiteral("07:38:22"));
    QVERIFY(clock.timer().isActive());
    QVERIFY(clock.timer().isSingleShot());
    QCOMPARE(clock.timer().timerType(), kCoarseTimersOnly ? Qt::CoarseTimer : Qt::PreciseTimer);
    QCOMPARE(clock.timer().interval(), firstWait);

    program.platform.clock = second.addMSecs(1000 + tickAt);
    portalClock(portal).tick();
    QCOMPARE(portal.control(u"Label3").caption(),
             tickAt < 0 ? QStringLiteral("07:38:22") : QStringLiteral("07:38:23"));
    QCOMPARE(clock.timer().interval(), nextWait);

    // Unloaded in sight, the window stops the clock with its own timers.
    program.windows.Unload(WindowId::Frmkel);
    QVERIFY(!clock.timer().isActive());
}

// On Windows no timer of the program's raises the system's timer resolution: each is coarse and
// longer than 20 ms, which the toolkit arms as an ordinary timer of the system's, never as a
// multimedia one. The clock is shown a moment before the second, when it waits least.
void tst_Animations::noTimerRaisesWindowsTimerResolution()
{
    if (!kCoarseTimersOnly)
        QSKIP("only Windows raises its timer resolution for a timer");
    TestProgram program;
    program.platform.clock = QDateTime(QDate(2026, 12, 13), QTime(7, 38, 22, 999));
    program.windows.Show(WindowId::Frmkel);
    int active = 0;
    for (const WindowId id : kAllWindows) {
        const QList<QTimer *> timers = program.windows.Get(id).findChildren<QTimer *>();
        for (const QTimer *timer : timers) {
            if (!timer->isActive())
                continue;
            ++active;
            QVERIFY2(timer->timerType() != Qt::PreciseTimer && timer->interval() > 20,
                     qPrintable(QStringLiteral("%1: a timer of type %2 and %3 ms")
                                    .arg(timer->parent()->objectName())
                                    .arg(timer->timerType())
                                    .arg(timer->interval())));
        }
    }
    QVERIFY(active >= 2); // the portal's clock and its credit line at least
}

// The emblem's two timers never wake the program of themselves: their ticks run in the
// clock's, hide before show as they are described, so the emblem stays shown at every frame.
void tst_Animations::emblemTicksWithTheClock()
{
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    Control &emblem = portal.control(u"Image1");
    emblem.setVisible(false);
    portalClock(portal).tick();
    QVERIFY(emblem.isVisible());
}

// Out of sight, hidden or minimised, the window's clock waits; the credit line goes on. Back in
// sight the clock's ticks run once, in order, before the window is painted, and it goes on.
void tst_Animations::unseenWindowWaits_data()
{
    QTest::addColumn<bool>("minimise");
    QTest::newRow("hidden") << false;
    QTest::newRow("minimised") << true;
}

void tst_Animations::unseenWindowWaits()
{
    QFETCH(bool, minimise);
    TestProgram program;
    program.platform.clock = QDateTime(QDate(2026, 12, 13), QTime(7, 38, 22));
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    const PortalClock &clock = portalClock(portal);
    Control &emblem = portal.control(u"Image1");
    if (minimise)
        portal.setWindowStateValue(1);
    else
        program.windows.Hide(WindowId::Frmkel);
    QVERIFY(!portal.isSeen());
    QVERIFY(!clock.timer().isActive());
    QVERIFY(portal.control(u"Timer5").timer()->isActive());

    emblem.setVisible(false);
    program.platform.clock = QDateTime(QDate(2026, 12, 13), QTime(7, 40, 5));
    const float line = portal.control(u"Label1").left();
    portal.tick(portal.control(u"Timer5"));
    QCOMPARE(portal.control(u"Label1").left(), line - 10.0f);
    QVERIFY(!emblem.isVisible());
    QCOMPARE(portal.control(u"Label3").caption(), QStringLiteral("07:38:22"));

    if (minimise)
        portal.setWindowStateValue(0);
    else
        program.windows.Show(WindowId::Frmkel);
    QVERIFY(portal.isSeen());
    QCOMPARE(portal.control(u"Label3").caption(), QStringLiteral("07:40:05"));
    QVERIFY(emblem.isVisible());
    QVERIFY(clock.timer().isActive());
}

void tst_Animations::splashProgressAndLabel()
{
    TestProgram program;
    Form &splash = program.windows.Get(WindowId::Form1);
    Control &bar = splash.control(u"Picture2");
    QCOMPARE(bar.width(), 1215.0f);
    QVERIFY(!splash.control(u"Picture1").isVisible());
    for (int n = 1; n <= 120; ++n) {
        fire(splash, u"Timer1");
        QCOMPARE(bar.width(), 1215.0f + 50.0f * n);
        QVERIFY(bar.isVisible());
    }
    QCOMPARE(bar.pixelRect().left(), 40); // it grows to the right from a fixed left edge
    fire(splash, u"Timer3");
    QVERIFY(!splash.control(u"Label1").isVisible());
    fire(splash, u"Timer2");
    QVERIFY(splash.control(u"Label1").isVisible());
    QVERIFY(!splash.control(u"Picture1").isVisible());
    QVERIFY(!splash.isVisible());
    QCOMPARE(splash.outerWidthTwips(), 7380);
    QCOMPARE(splash.caption(), QStringLiteral("Form1"));
}

// The hand-over shows the portal window whatever its state, in front of a shown about window,
// keeps a minimised one minimised, and unloads the splash window. The states are written as
// window_states.h writes them: portal, splash, about.
void tst_Animations::handOver_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // clang-format off
    QTest::newRow("hidden") << "hh-" << "s--";
    QTest::newRow("shown") << "sh-" << "s--";
    QTest::newRow("minimised") << "mh-" << "m--";
    QTest::newRow("hidden behind the about window") << "hhs" << "s-s";
    // clang-format on
}

void tst_Animations::handOver()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    TestProgram program;
    arrangeWindows(program.windows, before);
    QCOMPARE(windowStates(program.windows), before);
    Form &splash = *program.windows.find(WindowId::Form1);
    fire(splash, u"Timer4");
    QCOMPARE(windowStates(program.windows), after);
    QVERIFY(!splash.isVisible());
}

void tst_Animations::splashReloadsFresh()
{
    TestProgram program;
    program.portal();
    Form &first = program.windows.Get(WindowId::Form1);
    fire(first, u"Timer1");
    fire(first, u"Timer3");
    fire(first, u"Timer4");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form &second = program.windows.Get(WindowId::Form1);
    QCOMPARE(second.control(u"Picture2").width(), 1215.0f);
    QVERIFY(second.control(u"Label1").isVisible());
    QVERIFY(!second.control(u"Picture1").isVisible());
    QVERIFY(second.control(u"Timer4").timer()->isActive());
    QVERIFY(second.control(u"Timer4").timer()->remainingTime() > 2500);
}

// From start, no window is on the screen until the first hand-over: four credit-line ticks
// and the splash window's three seconds.
void tst_Animations::portalAppearsAboutSevenSecondsAfterStart()
{
    TestProgram program;
    QElapsedTimer clock;
    clock.start();
    bool hiddenAtThree = false;
    qint64 appeared = -1;
    QTimer::singleShot(3000, this, [&] {
        hiddenAtThree = !program.windows.find(WindowId::Frmkel)->isVisible()
            && !program.windows.isLoaded(WindowId::Form2);
    });
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        Form *portal = program.windows.find(WindowId::Frmkel);
        if (portal && portal->isVisible() && appeared < 0) {
            appeared = clock.elapsed();
            QCoreApplication::exit(0);
        }
        if (clock.elapsed() > 20000)
            QCoreApplication::exit(1);
    });
    poll.start(20);
    QCOMPARE(program.windows.Run(), 0);
    QVERIFY(hiddenAtThree);
    QVERIFY2(appeared >= 6500 && appeared < 15000, qPrintable(QString::number(appeared)));
    QVERIFY(!program.windows.isLoaded(WindowId::Form1));
}

QTEST_MAIN(tst_Animations)
#include "tst_animations.moc"
