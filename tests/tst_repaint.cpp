// SPDX-License-Identifier: GPL-3.0-or-later
// What the portal window repaints: a property write repaints only the control's own place and
// only when the surface would change, so the idle window does next to nothing between ticks.
#include "testsupport.h"

#include "portal/portal_clock.h"
#include "portal/readout_text.h"

#include <QBackingStore>
#include <QLocale>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace kelora;

namespace {

// Collects the parts of a window that its paint events repaint.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }
    QRegion painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }

private:
    QWidget *m_window;
};

// The portal window on the screen, painted, with its timers stopped so that only the test
// changes it; and what it repaints from then on.
struct ShownPortal
{
    TestProgram program;
    Form &portal = program.portal();
    PaintRecorder *recorder = nullptr;

    ShownPortal(const QDateTime &clock = QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)))
    {
        program.platform.clock = clock;
        program.windows.Show(WindowId::Frmkel);
        if (!QTest::qWaitForWindowExposed(&portal))
            qFatal("the portal window was not exposed");
        for (QTimer *timer : portal.findChildren<QTimer *>())
            timer->stop();
        settle();
        recorder = new PaintRecorder(&portal);
    }

    // Lets the window handle what the last steps asked of it: the deferred look at shown and
    // hidden controls, then the repaint.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QRegion repainted()
    {
        settle();
        return std::exchange(recorder->painted, QRegion());
    }
};

} // namespace

class tst_Repaint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void showAndHideInOnePass_data();
    void showAndHideInOnePass();
    void hiddenAndMovedInOnePass();
    void readout_data();
    void readout();
    void hover_data();
    void hover();
    void tickPaintsInItsOwnWakeUp();
    void emblemPairInOneWakeUp_data();
    void emblemPairInOneWakeUp();
    void unseenWindowKeepsNoPixels_data();
    void unseenWindowKeepsNoPixels();
};

// The emblem's two timers hide and show it in the same pass of the event loop; only a pass
// that leaves a control in another state than before repaints it, and then only its place.
void tst_Repaint::showAndHideInOnePass_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QList<bool>>("states");
    QTest::newRow("emblem hidden and shown again") << "Image1" << QList<bool>{false, true};
    QTest::newRow("emblem hidden") << "Image1" << QList<bool>{false};
    QTest::newRow("emblem hidden, shown, hidden") << "Image1" << QList<bool>{false, true, false};
    QTest::newRow("emblem shown while shown") << "Image1" << QList<bool>{true};
    QTest::newRow("credit line hidden and shown again") << "Label1" << QList<bool>{false, true};
    QTest::newRow("credit line hidden") << "Label1" << QList<bool>{false};
}

void tst_Repaint::showAndHideInOnePass()
{
    QFETCH(QString, control);
    QFETCH(QList<bool>, states);
    ShownPortal shown;
    Control &target = shown.portal.control(control);
    const QRect place = target.pixelRect();
    for (bool state : states)
        target.setVisible(state);
    const QRegion repainted = shown.repainted();
    if (states.last()) {
        QVERIFY2(repainted.isEmpty(), qPrintable(QDebug::toString(repainted)));
    } else {
        QVERIFY(!repainted.isEmpty());
        QCOMPARE(repainted.boundingRect().united(place), place);
        // Hidden, and shown again in a later pass: repainted once more.
        target.setVisible(true);
        QVERIFY(!shown.repainted().isEmpty());
    }
}

// A control hidden and moved in the same pass leaves no picture of itself at its old place.
void tst_Repaint::hiddenAndMovedInOnePass()
{
    ShownPortal shown;
    Control &line = shown.portal.control(u"Label1");
    const QRect old = line.pixelRect();
    line.setVisible(false);
    line.setLeft(-100.0f);
    QVERIFY(shown.repainted().contains(old));
    line.setLeft(10.0f); // moved while hidden: nothing to repaint
    QVERIFY(shown.repainted().isEmpty());
}

// The readout rewrites both captions at every tick, but only a caption whose text changed is
// repainted: within a second nothing, at the next second the time, across midnight both.
void tst_Repaint::readout_data()
{
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("second");
    QTest::addColumn<QStringList>("repainted");
    const QDate day(2025, 3, 7);
    QTest::newRow("later in the same second")
        << QDateTime(day, QTime(14, 5, 9, 100)) << QDateTime(day, QTime(14, 5, 9, 900))
        << QStringList();
    QTest::newRow("the next second") << QDateTime(day, QTime(14, 5, 9, 900))
                                     << QDateTime(day, QTime(14, 5, 10)) << QStringList{"Label3"};
    QTest::newRow("across midnight")
        << QDateTime(day, QTime(23, 59, 59, 990)) << QDateTime(day.addDays(1), QTime(0, 0, 0, 5))
        << QStringList{"Label2", "Label3"};
    QTest::newRow("the same second a day later")
        << QDateTime(day, QTime(14, 5, 9)) << QDateTime(day.addDays(1), QTime(14, 5, 9))
        << QStringList{"Label2"};
}

void tst_Repaint::readout()
{
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, second);
    QFETCH(QStringList, repainted);
    ShownPortal shown(first);
    Form &portal = shown.portal;
    const QLocale locale;
    const auto showsClock = [&](const QDateTime &clock) {
        return portal.control(u"Label2").caption() == readoutDate(locale, clock.date())
            && portal.control(u"Label3").caption() == readoutTime(locale, clock.time());
    };
    fire(portal, u"Timer1");
    QVERIFY(showsClock(first));
    shown.repainted();

    shown.program.platform.clock = second;
    fire(portal, u"Timer1");
    QVERIFY(showsClock(second));
    QRegion expected;
    for (const QString &label : repainted)
        expected += portal.control(label).pixelRect();
    const QRegion painted = shown.repainted();
    QCOMPARE(painted.isEmpty(), expected.isEmpty());
    QCOMPARE(painted.united(expected), expected);
    for (const QRect &place : expected)
        QVERIFY(painted.intersects(place));
}

// What a pointer move repaints, anywhere in the window, children included: only the buttons
// whose caption appears or goes. A button that the pointer enters or leaves without a change
// of caption is not repainted, and a repainted button, which covers its place, does not make
// the window repaint its background beneath it.
void tst_Repaint::hover_data()
{
    QTest::addColumn<QStringList>("before"); // where the pointer goes first
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("repainted");
    const QString bare = QStringLiteral("28,590");
    QTest::newRow("onto a button, its caption appears")
        << QStringList{bare} << "silumina" << QStringList{"silumina"};
    QTest::newRow("from a captioned button to another")
        << QStringList{bare, "Command12"} << "Command20" << QStringList{"Command20"};
    QTest::newRow("onto the about button, which has no caption")
        << QStringList{bare, "Command12"} << "Command43" << QStringList{};
    QTest::newRow("along a captioned button")
        << QStringList{bare, "Command12"} << "Command12" << QStringList{};
    QTest::newRow("back to the bare window, two captions go")
        << QStringList{bare, "Command12", "Command20"} << bare
        << QStringList{"Command12", "Command20"};
}

void tst_Repaint::hover()
{
    QFETCH(QStringList, before);
    QFETCH(QString, to);
    QFETCH(QStringList, repainted);
    ShownPortal shown;
    Form &portal = shown.portal;
    for (const QString &where : before)
        moveTo(portal, pointOf(portal, where));
    shown.settle();

    // Every paint of the window or of a child, in the window's pixels.
    struct Recorder : QObject
    {
        QRegion painted;
        qint64 area = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                const auto *widget = static_cast<QWidget *>(watched);
                const QRegion region = static_cast<QPaintEvent *>(event)->region().translated(
                    widget->isWindow() ? QPoint() : widget->pos());
                painted += region;
                for (const QRect &rect : region)
                    area += qint64(rect.width()) * rect.height();
            }
            return false;
        }
    } recorder;
    portal.installEventFilter(&recorder);
    for (QObject *child : portal.children())
        child->installEventFilter(&recorder);

    QPoint target = pointOf(portal, to);
    if (before.last() == to)
        target += QPoint(1, 1);
    moveTo(portal, target);
    shown.settle();

    QRegion expected;
    qint64 floor = 0;
    for (const QString &name : repainted) {
        const QRect place = portal.control(name).pixelRect();
        expected += place;
        floor += qint64(place.width()) * place.height();
    }
    QCOMPARE(recorder.painted, expected);
    QCOMPARE(recorder.area, floor); // nothing painted twice
}

// A tick of the clock that changes the time paints it before it returns to the event loop:
// the new time costs one pass of the loop, not two.
void tst_Repaint::tickPaintsInItsOwnWakeUp()
{
    ShownPortal shown;
    Form &portal = shown.portal;
    shown.program.platform.clock = shown.program.platform.clock.addSecs(1);
    portal.findChild<PortalClock *>()->tick();
    const QRegion painted = std::exchange(shown.recorder->painted, QRegion());
    QVERIFY(painted.contains(portal.control(u"Label3").pixelRect()));
    QVERIFY(shown.repainted().isEmpty());
}

// The emblem's timers hide and show it in the clock's wake-up; the look at what they changed
// is taken when the wake-up's last handler is done, without a trip through the event loop, and
// repaints the emblem only if it ends otherwise than it began.
void tst_Repaint::emblemPairInOneWakeUp_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::newRow("shown before") << true;
    QTest::newRow("hidden before") << false;
}

void tst_Repaint::emblemPairInOneWakeUp()
{
    QFETCH(bool, shownBefore);
    ShownPortal shown;
    Form &portal = shown.portal;
    Control &emblem = portal.control(u"Image1");
    emblem.setVisible(shownBefore);
    shown.repainted();

    // Counts the calls queued to the window through the event loop.
    struct QueuedCalls : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::MetaCall;
            return false;
        }
    } queued;
    portal.installEventFilter(&queued);
    portal.findChild<PortalClock *>()->tick();
    QVERIFY(emblem.isVisible());
    const QRegion painted = shown.repainted();
    portal.removeEventFilter(&queued);
    QCOMPARE(queued.count, 0);
    QCOMPARE(painted.intersects(emblem.pixelRect()), !shownBefore);
}

// A hidden or minimised window gives back the pixels it was drawn in, and when it comes back
// it is painted whole again, in its state by then.
void tst_Repaint::unseenWindowKeepsNoPixels_data()
{
    QTest::addColumn<bool>("minimise");
    QTest::newRow("hidden") << false;
    QTest::newRow("minimised") << true;
}

void tst_Repaint::unseenWindowKeepsNoPixels()
{
    QFETCH(bool, minimise);
    ShownPortal shown;
    Form &portal = shown.portal;
    // On this platform, what the screen shows of a window is its backing store; the window
    // drawn afresh is its grab.
    const auto showsItself = [&portal] {
        const QImage screen = portal.screen()->grabWindow(portal.winId()).toImage();
        const QImage drawn = portal.grab().toImage();
        return screen.convertToFormat(QImage::Format_RGB32)
            == drawn.convertToFormat(QImage::Format_RGB32);
    };
    QVERIFY(showsItself());
    QCOMPARE(portal.backingStore()->size(), portal.size());

    if (minimise)
        portal.showMinimized();
    else
        shown.program.windows.Hide(WindowId::Frmkel);
    shown.settle();
    // Kept at a size the window system can allocate: one pixel.
    const QSize kept = portal.backingStore()->size();
    QVERIFY2(kept.isValid() && kept.width() * kept.height() <= 1,
             qPrintable(QDebug::toString(kept)));

    // The time moves on while the window is out of sight; the clock's tick as the window comes
    // back brings it in before the first paint.
    shown.program.platform.clock = shown.program.platform.clock.addSecs(3);
    if (minimise)
        portal.showNormal();
    else
        shown.program.windows.Show(WindowId::Frmkel);
    QVERIFY(QTest::qWaitForWindowExposed(&portal));
    QVERIFY(shown.repainted().contains(portal.rect()));
    QCOMPARE(portal.backingStore()->size(), portal.size());
    QVERIFY(showsItself());
    QCOMPARE(portal.control(u"Label3").caption(),
             readoutTime(QLocale(), shown.program.platform.clock.time()));
}

QTEST_MAIN(tst_Repaint)
#include "tst_repaint.moc"
