// SPDX-License-Identifier: GPL-3.0-or-later
// The portal window as built from its description: every control's place, the stacking
// order, which control takes the pointer where, and what the window paints.
#include "testsupport.h"

#include "model/pictures.h"

#include <QTest>
#include <QTimer>

using namespace kelora;

namespace {

QString keyOf(const Control &control)
{
    const QString name(control.name());
    return control.spec().index >= 0 ? QStringLiteral("%1[%2]").arg(name).arg(control.spec().index)
                                     : name;
}

} // namespace

class tst_PortalLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlRectangles_data();
    void controlRectangles();
    void everyControlOnce();
    void pointerTarget_data();
    void pointerTarget();
    void painting();
    void windowProperties();
};

// The arrangement in client pixels, 15 twips to the pixel.
void tst_PortalLayout::controlRectangles_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::newRow("Command5") << QRect(808, 448, 153, 41);
    QTest::newRow("Command11") << QRect(584, 480, 89, 31);
    QTest::newRow("Command43") << QRect(424, 416, 161, 57);
    QTest::newRow("Command42") << QRect(656, 192, 121, 49);
    QTest::newRow("Command41") << QRect(216, 184, 137, 49);
    QTest::newRow("Command2") << QRect(360, 544, 129, 41);
    QTest::newRow("Command40") << QRect(808, 392, 153, 49);
    QTest::newRow("Command39") << QRect(216, 544, 137, 39);
    QTest::newRow("Command38") << QRect(808, 600, 145, 41);
    QTest::newRow("Command37") << QRect(352, 600, 145, 41);
    QTest::newRow("Command36") << QRect(200, 600, 137, 41);
    QTest::newRow("Command35") << QRect(656, 600, 137, 39);
    QTest::newRow("Command34") << QRect(40, 600, 145, 41);
    QTest::newRow("Command33") << QRect(504, 600, 145, 39);
    QTest::newRow("Command32") << QRect(32, 280, 153, 39);
    QTest::newRow("Command31") << QRect(32, 120, 153, 39);
    QTest::newRow("Command30") << QRect(32, 72, 153, 39);
    QTest::newRow("Command19") << QRect(648, 544, 137, 39);
    QTest::newRow("Command9") << QRect(688, 376, 91, 33);
    QTest::newRow("Command29") << QRect(496, 544, 145, 41);
    QTest::newRow("Command28") << QRect(32, 544, 153, 41);
    QTest::newRow("Command27") << QRect(32, 496, 153, 41);
    QTest::newRow("Command26") << QRect(32, 440, 153, 49);
    QTest::newRow("Command23") << QRect(32, 384, 153, 49);
    QTest::newRow("Command25") << QRect(808, 544, 153, 41);
    QTest::newRow("Command24") << QRect(32, 328, 153, 49);
    QTest::newRow("Command22") << QRect(32, 168, 153, 49);
    QTest::newRow("Command21") << QRect(32, 224, 153, 45);
    QTest::newRow("Command20") << QRect(808, 176, 153, 49);
    QTest::newRow("Command18") << QRect(808, 336, 153, 49);
    QTest::newRow("Command17") << QRect(808, 496, 153, 41);
    QTest::newRow("Command15") << QRect(808, 72, 153, 41);
    QTest::newRow("Command14") << QRect(808, 288, 153, 41);
    QTest::newRow("Command13") << QRect(808, 120, 153, 49);
    QTest::newRow("Command12") << QRect(808, 232, 153, 49);
    QTest::newRow("Command10") << QRect(656, 432, 89, 33);
    QTest::newRow("Command8") << QRect(688, 328, 81, 33);
    QTest::newRow("Command7") << QRect(624, 288, 97, 33);
    QTest::newRow("Command6") << QRect(352, 480, 89, 33);
    QTest::newRow("Command4") << QRect(264, 440, 81, 33);
    QTest::newRow("Command1") << QRect(464, 496, 81, 33);
    QTest::newRow("Command3") << QRect(224, 336, 81, 33);
    QTest::newRow("siyatha") << QRect(264, 296, 81, 33);
    QTest::newRow("rivira") << QRect(216, 384, 89, 33);
    QTest::newRow("lakbima") << QRect(560, 248, 89, 33);
    QTest::newRow("lankadeepa") << QRect(448, 240, 97, 33);
    QTest::newRow("silumina") << QRect(344, 256, 89, 33);
    QTest::newRow("Image4") << QRect(952, 0, 35, 32);
    QTest::newRow("Image6") << QRect(912, 0, 35, 32);
    QTest::newRow("Image5") << QRect(-16, 0, 1277, 33);
    QTest::newRow("Label1") << QRect(856, 656, 129, 17);
    QTest::newRow("Shape2[1]") << QRect(616, 72, 153, 49);
    QTest::newRow("Shape2[0]") << QRect(240, 72, 153, 49);
    QTest::newRow("Image1") << QRect(408, 40, 200, 203);
    QTest::newRow("Label3") << QRect(640, 80, 137, 41);
    QTest::newRow("Label2") << QRect(256, 80, 121, 41);
    QTest::newRow("Shape4[1]") << QRect(24, 64, 169, 529);
    QTest::newRow("Shape4[0]") << QRect(800, 64, 169, 537);
    QTest::newRow("Shape3") << QRect(24, 592, 945, 57);
    QTest::newRow("Image3") << QRect(368, 360, 278, 57);
    QTest::newRow("Image2") << QRect(360, 272, 278, 100);
    QTest::newRow("Shape1") << QRect(208, 232, 577, 297);
}

void tst_PortalLayout::controlRectangles()
{
    QFETCH(QRect, rect);
    TestProgram program;
    const QString key = QString::fromLatin1(QTest::currentDataTag());
    for (Control &control : program.portal().controls()) {
        if (keyOf(control) == key) {
            QCOMPARE(control.pixelRect(), rect);
            if (control.widget())
                QCOMPARE(control.widget()->geometry(), rect);
            return;
        }
    }
    QFAIL("no such control");
}

void tst_PortalLayout::everyControlOnce()
{
    TestProgram program;
    Form &portal = program.portal();
    QCOMPARE(portal.controls().size(), size_t(67));
    QCOMPARE(portal.size(), QSize(986, 685));

    // Control ids run 1 to 65 in description order; the elements of an array share theirs.
    int lastId = 0;
    QStringList keys;
    for (Control &control : portal.controls()) {
        const int id = control.spec().controlId;
        QVERIFY2(id == lastId + 1 || (id == lastId && control.spec().index == 0),
                 qPrintable(keyOf(control)));
        lastId = id;
        keys << keyOf(control);
        QCOMPARE(&portal.control(id, control.spec().index), &control);
        QCOMPARE(&portal.control(QString(control.name()), control.spec().index), &control);
    }
    QCOMPARE(lastId, 65);
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 67);
    QCOMPARE(portal.control(57, 1).pixelRect().left(), 616); // time frame, element 1 first
    QCOMPARE(portal.control(57, 0).pixelRect().left(), 240);
}

// Windowed controls first, then visible labels and images in description order, never
// shapes; elsewhere the window itself.
void tst_PortalLayout::pointerTarget_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("emblemShown");
    QTest::newRow("close image over the title strip") << QPoint(960, 10) << "Image4" << true;
    QTest::newRow("minimise image over the title strip") << QPoint(914, 5) << "Image6" << true;
    QTest::newRow("title strip") << QPoint(500, 10) << "Image5" << true;
    QTest::newRow("title strip's clipped left end") << QPoint(0, 0) << "Image5" << true;
    QTest::newRow("emblem shown") << QPoint(420, 60) << "Image1" << true;
    QTest::newRow("emblem hidden: the window") << QPoint(420, 60) << "" << false;
    QTest::newRow("date label under its frame") << QPoint(300, 100) << "Label2" << true;
    QTest::newRow("time label past its frame") << QPoint(774, 100) << "Label3" << true;
    QTest::newRow("credit line") << QPoint(900, 665) << "Label1" << true;
    QTest::newRow("bare sky") << QPoint(700, 150) << "" << true;
    QTest::newRow("left panel shape") << QPoint(28, 70) << "" << true;
    QTest::newRow("bottom band shape") << QPoint(500, 645) << "" << true;
    QTest::newRow("centre oval shape") << QPoint(250, 450) << "" << true;
    QTest::newRow("instruction image over the heading") << QPoint(500, 365) << "Image3" << true;
    QTest::newRow("heading image") << QPoint(500, 300) << "Image2" << true;
    QTest::newRow("about button over the instruction image")
        << QPoint(500, 416) << "Command43" << true;
    QTest::newRow("lankadeepa over the emblem") << QPoint(460, 242) << "lankadeepa" << true;
    QTest::newRow("silumina") << QPoint(370, 270) << "silumina" << true;
    QTest::newRow("Command21, 45 pixels high") << QPoint(100, 268) << "Command21" << true;
    QTest::newRow("below Command21") << QPoint(100, 270) << "" << true;
}

void tst_PortalLayout::pointerTarget()
{
    QFETCH(QPoint, pos);
    QFETCH(QString, target);
    QFETCH(bool, emblemShown);
    TestProgram program;
    Form &portal = program.portal();
    portal.control(u"Image1").setVisible(emblemShown);
    const Control *control = portal.controlAt(pos);
    QCOMPARE(control ? QString(control->name()) : QString(), target);
}

// The window paints its background, then its windowless controls bottom-up, clipped at its
// edges; the close image loses its last column to the window's right edge.
void tst_PortalLayout::painting()
{
    TestProgram program;
    Form &portal = program.portal();
    const QImage shot = portal.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(986, 685));

    Pictures pictures;
    const QImage background = pictures.picture(QLatin1StringView("portal.window.picture"));
    QCOMPARE(shot.pixel(700, 150), background.pixel(700, 150));
    QCOMPARE(shot.pixel(985, 684), background.pixel(985, 684));

    const QImage strip = pictures.picture(QLatin1StringView("portal.Image5.picture"));
    QCOMPARE(shot.pixel(0, 20), strip.pixel(16, 20));
    QCOMPARE(shot.pixel(600, 5), strip.pixel(616, 5));

    const QImage close = pictures.picture(QLatin1StringView("portal.Image4.picture"));
    for (int y = 0; y < 32; y += 7) {
        QCOMPARE(shot.pixel(952, y), close.pixel(0, y) | 0xFF000000);
        QCOMPARE(shot.pixel(985, y), close.pixel(33, y) | 0xFF000000);
    }
    // The black panels lie under the buttons; the band too.
    const QColor panel = SystemColor::MenuText.resolve();
    QCOMPARE(QColor(shot.pixel(28, 600 - 10)), panel);
    QCOMPARE(QColor(shot.pixel(500, 640)), panel);
}

void tst_PortalLayout::windowProperties()
{
    TestProgram program;
    Form &portal = program.portal();
    QCOMPARE(portal.caption(), QStringLiteral("KELORA 1.00"));
    QVERIFY(!portal.isVisible());
    QCOMPARE(portal.windowStateValue(), 0);
    QCOMPARE(portal.outerWidthTwips(), 14790);
    QVERIFY(portal.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(portal.windowType(), Qt::Window); // a task bar button, unlike a tool window
    QCOMPARE(portal.control(u"Label1").caption(), QStringLiteral("Created by - Orvek"));
    QVERIFY(qAbs(portal.control(u"Label1").left() - 22.648f) < 0.001f);
    for (Control &control : portal.controls()) {
        QVERIFY(control.isVisible());
        if (control.kind() == ControlKind::PictureButton)
            QVERIFY(control.caption().isEmpty());
        // Hidden at load, only the credit line's timer runs: the clock and the emblem wait
        // until the window is seen, and Timer4, which has no handler, never runs.
        if (control.timer())
            QCOMPARE(control.timer()->isActive(), control.name() == QLatin1StringView("Timer5"));
    }
}

QTEST_MAIN(tst_PortalLayout)
#include "tst_portal_layout.moc"
