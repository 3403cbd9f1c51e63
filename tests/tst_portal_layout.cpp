// SPDX-License-Identifier: GPL-3.0-or-later
// The portal window as built from its description: every control's place, the stacking
// order, which control takes the pointer where, and what the window paints.
#include "testsupport.h"

#include "model/pictures.h"

#include <QMap>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace kelora;
using namespace Qt::StringLiterals;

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
    void widgetsStandOnTheirPixelRectangles();
    void edgeRectangles_data();
    void edgeRectangles();
    void linkButtonsStandInTheirGroups();
    void everyControlOnce();
    void pointerTarget_data();
    void pointerTarget();
    void painting();
    void titleStripClicks_data();
    void titleStripClicks();
    void windowProperties();
};

// Every control stands on the whole pixels nearest its twips, 15 to the pixel, and a windowed
// control's widget stands exactly there, as far as it lies inside the window, in each of the
// three windows.
void tst_PortalLayout::widgetsStandOnTheirPixelRectangles()
{
    TestProgram program;
    int widgets = 0;
    for (const WindowId id : {WindowId::Frmkel, WindowId::Form1, WindowId::Form2}) {
        Form &form = program.windows.Get(id);
        QCOMPARE(form.scale(), 1.0); // the test screen holds every window whole
        for (Control &control : form.controls()) {
            const ControlSpec &spec = control.spec();
            const QRect rect = control.pixelRect();
            const int twips[] = {spec.left, spec.top, spec.width, spec.height};
            const int pixels[] = {rect.left(), rect.top(), rect.width(), rect.height()};
            for (int i = 0; i < 4; ++i) {
                QVERIFY2(qAbs(pixels[i] * kTwipsPerPixel - twips[i]) * 2 < kTwipsPerPixel,
                         qPrintable(keyOf(control)));
            }
            if (QWidget *widget = control.widget()) {
                ++widgets;
                QCOMPARE(widget->parentWidget(), &form);
                QVERIFY2(widget->geometry() == (rect & form.rect()), qPrintable(keyOf(control)));
            }
        }
    }
    // The portal's picture buttons and its close and minimise images, the splash's boxes, the
    // about window's button.
    QCOMPARE(widgets, 47 + 2 + 2 + 1);
}

// The rows where the pixels are no plain division: the one height between two pixels, the
// title strip reaching out on both sides, the close image losing its last column, and the time
// label reaching past its frame.
void tst_PortalLayout::edgeRectangles_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::newRow("Command21") << QRect(32, 224, 153, 45); // 680 twips high
    QTest::newRow("Image5") << QRect(-16, 0, 986 + 16 + 275, 33);
    QTest::newRow("Image4") << QRect(952, 0, 35, 32);
    QTest::newRow("Label3") << QRect(640, 80, 137, 41);
    QTest::newRow("Shape2[1]") << QRect(616, 72, 153, 49);
}

void tst_PortalLayout::edgeRectangles()
{
    QFETCH(QRect, rect);
    TestProgram program;
    const QString key = QString::fromLatin1(QTest::currentDataTag());
    for (Control &control : program.portal().controls()) {
        if (keyOf(control) == key) {
            QCOMPARE(control.pixelRect(), rect);
            return;
        }
    }
    QFAIL("no such control");
}

// The picture buttons lie whole inside the window, none over another, in the window's groups:
// a column of ten in each black panel, a ring of fourteen around the about button in the oval,
// two above the oval, a row of four below it and six in the black band.
void tst_PortalLayout::linkButtonsStandInTheirGroups()
{
    TestProgram program;
    Form &portal = program.portal();
    const QRect window = portal.rect();
    const QRect leftPanel = portal.control(u"Shape4", 1).pixelRect();
    const QRect rightPanel = portal.control(u"Shape4", 0).pixelRect();
    const QRect band = portal.control(u"Shape3").pixelRect();
    const QRect oval = portal.control(u"Shape1").pixelRect();
    QVERIFY(leftPanel.right() < oval.left() && oval.right() < rightPanel.left());

    QMap<QString, QStringList> groups;
    QList<QRect> placed;
    for (Control &control : portal.controls()) {
        if (control.kind() != ControlKind::PictureButton)
            continue;
        const QString name(control.name());
        const QRect rect = control.pixelRect();
        QVERIFY2(window.contains(rect), qPrintable(name));
        for (const QRect &other : std::as_const(placed))
            QVERIFY2(!other.intersects(rect), qPrintable(name));
        placed << rect;

        QString group;
        if (leftPanel.contains(rect))
            group = u"left panel"_s;
        else if (rightPanel.contains(rect))
            group = u"right panel"_s;
        else if (band.contains(rect))
            group = u"band"_s;
        else if (oval.contains(rect))
            group = u"oval"_s;
        else if (rect.center().y() < oval.top())
            group = u"above the oval"_s;
        else if (rect.center().y() > oval.bottom() && rect.bottom() < band.top())
            group = u"below the oval"_s;
        groups[group] << name;
    }
    QCOMPARE(groups.value(QString()), QStringList());
    QCOMPARE(groups.value(u"left panel"_s).size(), 10);
    QCOMPARE(groups.value(u"right panel"_s).size(), 10);
    QCOMPARE(groups.value(u"band"_s).size(), 6);
    QCOMPARE(groups.value(u"oval"_s).size(), 14 + 1);
    QVERIFY(groups.value(u"oval"_s).contains(u"Command43"_s));
    for (const QString &paper :
         {u"lakbima"_s, u"lankadeepa"_s, u"rivira"_s, u"siyatha"_s, u"silumina"_s})
        QVERIFY2(groups.value(u"oval"_s).contains(paper), qPrintable(paper));
    QCOMPARE(groups.value(u"above the oval"_s).size(), 2);
    const QStringList below = groups.value(u"below the oval"_s);
    QCOMPARE(below.size(), 4);
    for (const QString &name : below) // one row
        QCOMPARE(portal.control(name).pixelRect().top(),
                 portal.control(below.first()).pixelRect().top());

    // A panel's column is one left edge and one width; the band's row is one top.
    for (const QString &group : {u"left panel"_s, u"right panel"_s, u"band"_s}) {
        QSet<int> edges;
        QSet<int> widths;
        for (const QString &name : groups.value(group)) {
            const QRect rect = portal.control(name).pixelRect();
            edges.insert(group == "band"_L1 ? rect.top() : rect.left());
            widths.insert(group == "band"_L1 ? 0 : rect.width());
        }
        QVERIFY2(edges.size() == 1 && widths.size() == 1, qPrintable(group));
    }
    // The right panel reaches 8 pixels lower than the left one, over the band's top.
    QCOMPARE(rightPanel.bottom() - leftPanel.bottom(), 8);
    QVERIFY(rightPanel.intersects(band));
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

    // The close and minimise images show their pictures pixel for pixel, with nothing drawn
    // around or over them, the close image cut at the window's edge.
    const std::pair<const char *, QPoint> titleImages[]
        = {{"portal.Image4.picture", {952, 0}}, {"portal.Image6.picture", {912, 0}}};
    for (const auto &[asset, at] : titleImages) {
        const QImage image
            = pictures.picture(QLatin1StringView(asset)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(35, 32));
        const QRect seen = QRect(at, image.size()) & shot.rect();
        QCOMPARE(shot.copy(seen), image.copy(seen.translated(-at)));
    }
    // The black panels lie under the buttons; the band too.
    const QColor panel = SystemColor::MenuText.resolve();
    QCOMPARE(QColor(shot.pixel(28, 600 - 10)), panel);
    QCOMPARE(QColor(shot.pixel(500, 640)), panel);
}

// A title-strip image is clicked by a press and a release over it, wherever the pointer went
// in between; a press or a release elsewhere clicks nothing. The minimise image shows it.
void tst_PortalLayout::titleStripClicks_data()
{
    QTest::addColumn<QList<QPoint>>("path"); // press, moves with the button held, release
    QTest::addColumn<bool>("clicked");
    const QPoint image(929, 16), strip(880, 16), sky(700, 150);
    QTest::newRow("press and release on it") << QList<QPoint>{image, image} << true;
    QTest::newRow("at its corners") << QList<QPoint>{{912, 0}, {946, 31}} << true;
    QTest::newRow("released on the strip") << QList<QPoint>{image, strip} << false;
    QTest::newRow("out and back before the release") << QList<QPoint>{image, sky, image} << true;
    QTest::newRow("pressed on the strip, released on it") << QList<QPoint>{strip, image} << false;
    QTest::newRow("pressed on the close image") << QList<QPoint>{{960, 16}, image} << false;
}

void tst_PortalLayout::titleStripClicks()
{
    QFETCH(QList<QPoint>, path);
    QFETCH(bool, clicked);
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    QVERIFY(QTest::qWaitForWindowExposed(&portal));
    QWindow *window = portal.windowHandle();
    QTest::mouseMove(window, path.front());
    QTest::mousePress(window, Qt::LeftButton, {}, path.front());
    for (qsizetype i = 1; i + 1 < path.size(); ++i)
        QTest::mouseMove(window, path[i]);
    QTest::mouseRelease(window, Qt::LeftButton, {}, path.back());
    QCOMPARE(portal.windowStateValue(), clicked ? 1 : 0);
    QVERIFY(program.platform.exitCodes.empty());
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
