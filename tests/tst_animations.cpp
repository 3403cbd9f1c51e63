// The portal window's clock, emblem and credit line, and the splash window whose hand-over
// shows the portal window. Timer ticks are fired directly, except in the one real-time test.
#include "testsupport.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLocale>
#include <QTest>
#include <QTimer>

using namespace kelora;

class tst_Animations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void creditLineFirstPass();
    void creditLineLaterPass();
    void creditLineRestartsAtExactlyMinusWidth();
    void readout();
    void readoutAtMidnight();
    void emblem();
    void timersStartInDescriptionOrder();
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

void tst_Animations::creditLineFirstPass()
{
    TestProgram program;
    Form &portal = program.portal();
    Control &line = portal.control(u"Label1");
    const QRect designed = line.pixelRect();
    const float expected[] = {12.648f, 2.648f, -7.352f};
    for (float left : expected) {
        portal.fire(u"Timer5");
        QVERIFY2(qAbs(line.left() - left) < 0.001f, qPrintable(QString::number(line.left())));
        QCOMPARE(line.pixelRect().top(), designed.top()); // it moves sideways only
        QCOMPARE(line.pixelRect().size(), designed.size());
        QVERIFY(!program.windows.isLoaded(WindowId::Form1));
    }
    portal.fire(u"Timer5"); // the fourth tick starts a new pass
    QCOMPARE(line.left(), 7380.0f);
    QVERIFY(program.windows.isLoaded(WindowId::Form1));
    QVERIFY(!program.windows.find(WindowId::Form1)->isVisible());
}

void tst_Animations::creditLineLaterPass()
{
    TestProgram program;
    Form &portal = program.portal();
    Control &line = portal.control(u"Label1");
    line.setLeft(7380.0f);
    QList<int> seen; // ticks after which the line is inside the window
    for (int tick = 1; tick <= 739; ++tick) {
        portal.fire(u"Timer5");
        QCOMPARE(line.left(), 7380.0f - 10.0f * tick);
        if (line.pixelRect().intersects(portal.rect()))
            seen << tick;
    }
    QCOMPARE(line.left(), -10.0f);
    QCOMPARE(seen, (QList<int>{736, 737, 738}));
    QVERIFY(!program.windows.isLoaded(WindowId::Form1));
    portal.fire(u"Timer5"); // tick 740
    QCOMPARE(line.left(), 7380.0f);
    QVERIFY(program.windows.isLoaded(WindowId::Form1));

    // A splash window still loaded is read again, not reloaded.
    Form *splash = program.windows.find(WindowId::Form1);
    splash->fire(u"Timer1");
    line.setLeft(-line.width());
    portal.fire(u"Timer5");
    QCOMPARE(program.windows.find(WindowId::Form1), splash);
    QCOMPARE(splash->control(u"Picture2").width(), 1265.0f);
}

void tst_Animations::creditLineRestartsAtExactlyMinusWidth()
{
    TestProgram program;
    Form &portal = program.portal();
    Control &line = portal.control(u"Label1");
    const float width = line.width();
    line.setLeft(std::nextafter(-width, 0.0f)); // just inside: one more step
    portal.fire(u"Timer5");
    QVERIFY(line.left() < -width);
    QVERIFY(!program.windows.isLoaded(WindowId::Form1));
    line.setLeft(-width);
    QCOMPARE(line.left(), -width);
    portal.fire(u"Timer5");
    QCOMPARE(line.left(), 7380.0f);
}

void tst_Animations::readout()
{
    TestProgram program;
    program.platform.clock = QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9));
    Form &portal = program.portal();
    QVERIFY(portal.control(u"Label2").caption().isEmpty());
    QVERIFY(portal.control(u"Label3").caption().isEmpty());
    portal.fire(u"Timer1");
    const QLocale locale = QLocale::system();
    QCOMPARE(portal.control(u"Label2").caption(),
             locale.toString(QDate(2025, 3, 7), QLocale::ShortFormat));
    QCOMPARE(portal.control(u"Label3").caption(),
             locale.toString(QTime(14, 5, 9), QLocale::LongFormat));
    QVERIFY(portal.control(u"Label3").caption().contains(QStringLiteral("05")));
}

void tst_Animations::readoutAtMidnight()
{
    TestProgram program;
    program.platform.clock = QDateTime(QDate(2025, 12, 31), QTime(0, 0, 0));
    Form &portal = program.portal();
    portal.fire(u"Timer1");
    const QString date = portal.control(u"Label2").caption();
    const QString time = portal.control(u"Label3").caption();
    QCOMPARE(time, QLocale::system().toString(QTime(0, 0), QLocale::LongFormat));
    QVERIFY(time.contains(QStringLiteral("00")) || time.contains(QStringLiteral("12")));
    QVERIFY(!time.contains(QStringLiteral("2025")));
    QVERIFY(date.contains(QStringLiteral("31")));
    QVERIFY(!date.contains(QStringLiteral(":")));
}

void tst_Animations::emblem()
{
    TestProgram program;
    Form &portal = program.portal();
    Control &emblem = portal.control(u"Image1");
    portal.fire(u"Timer3");
    QVERIFY(!emblem.isVisible());
    portal.fire(u"Timer3");
    QVERIFY(!emblem.isVisible());
    portal.fire(u"Timer2");
    QVERIFY(emblem.isVisible());
    portal.fire(u"Timer4"); // ticks, and nothing happens
    QVERIFY(emblem.isVisible());
}

// When the emblem's two timers are due together, the one started first fires first: the
// hide comes before the show, so the emblem is mostly seen.
void tst_Animations::timersStartInDescriptionOrder()
{
    TestProgram program;
    Form &portal = program.portal();
    QList<QString> fired;
    for (const char16_t *name : {u"Timer2", u"Timer3"}) {
        QTimer *timer = portal.control(name).timer();
        connect(timer, &QTimer::timeout, this,
                [&fired, name] { fired << QString::fromUtf16(name); });
    }
    QTRY_VERIFY(fired.size() >= 4);
    QCOMPARE(fired.mid(0, 4), (QList<QString>{"Timer3", "Timer2", "Timer3", "Timer2"}));
    QVERIFY(portal.control(u"Image1").isVisible());
}

void tst_Animations::splashProgressAndLabel()
{
    TestProgram program;
    Form &splash = program.windows.Get(WindowId::Form1);
    Control &bar = splash.control(u"Picture2");
    QCOMPARE(bar.width(), 1215.0f);
    QVERIFY(!splash.control(u"Picture1").isVisible());
    for (int n = 1; n <= 120; ++n) {
        splash.fire(u"Timer1");
        QCOMPARE(bar.width(), 1215.0f + 50.0f * n);
        QVERIFY(bar.isVisible());
    }
    QCOMPARE(bar.pixelRect().left(), 40); // it grows to the right from a fixed left edge
    splash.fire(u"Timer3");
    QVERIFY(!splash.control(u"Label1").isVisible());
    splash.fire(u"Timer2");
    QVERIFY(splash.control(u"Label1").isVisible());
    QVERIFY(!splash.control(u"Picture1").isVisible());
    QVERIFY(!splash.isVisible());
    QCOMPARE(splash.outerWidthTwips(), 7380);
    QCOMPARE(splash.caption(), QStringLiteral("Form1"));
}

// The hand-over shows the portal window whatever its state, keeps a minimised one minimised,
// and unloads the splash window.
void tst_Animations::handOver_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("hidden") << "hidden";
    QTest::newRow("shown") << "shown";
    QTest::newRow("minimised") << "minimised";
    QTest::newRow("hidden behind the about window") << "about";
}

void tst_Animations::handOver()
{
    QFETCH(QString, before);
    TestProgram program;
    Form &portal = program.portal();
    if (before == QLatin1String("shown"))
        program.windows.Show(WindowId::Frmkel);
    if (before == QLatin1String("minimised")) {
        program.windows.Show(WindowId::Frmkel);
        portal.setWindowStateValue(1);
    }
    if (before == QLatin1String("about")) {
        program.windows.Show(WindowId::Frmkel);
        qobject_cast<QAbstractButton *>(portal.control(u"Command43").widget())->click();
        QVERIFY(!portal.isVisible());
    }
    Form &splash = program.windows.Get(WindowId::Form1);
    splash.fire(u"Timer4");
    QVERIFY(portal.isVisible());
    QCOMPARE(portal.windowStateValue(), before == QLatin1String("minimised") ? 1 : 0);
    QVERIFY(!program.windows.isLoaded(WindowId::Form1));
    QVERIFY(!splash.isVisible());
    if (before == QLatin1String("about"))
        QVERIFY(program.windows.find(WindowId::Form2)->isVisible());
}

void tst_Animations::splashReloadsFresh()
{
    TestProgram program;
    program.portal();
    Form &first = program.windows.Get(WindowId::Form1);
    first.fire(u"Timer1");
    first.fire(u"Timer3");
    first.fire(u"Timer4");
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
