// SPDX-License-Identifier: GPL-3.0-or-later
// The control model: stored colours, fonts, the kinds' defaults and the scale units.
#include "testsupport.h"

#include "model/cursors.h"
#include "model/pictures.h"

#include <QCursor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>

using namespace kelora;

class tst_Model : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rgbColours_data();
    void rgbColours();
    void systemColours_data();
    void systemColours();
    void systemColoursFollowThePalette();
    void fontPixelSizes_data();
    void fontPixelSizes();
    void missingFacesAreSubstituted();
    void windowFaces_data();
    void windowFaces();
    void kindDefaults_data();
    void kindDefaults();
    void otherDefaults();
    void scaleUnits();
    void pixelRounding_data();
    void pixelRounding();
    void farOutsideTheWindow();
    void clickedImageKeepsToTheWindow_data();
    void clickedImageKeepsToTheWindow();
    void pointerShapes_data();
    void pointerShapes();
};

// An RGB colour is stored as 0x00BBGGRR and paints as itself.
void tst_Model::rgbColours_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<uint>("stored");
    QTest::newRow("black") << QColor(0, 0, 0) << 0x00000000u;
    QTest::newRow("red") << QColor(255, 0, 0) << 0x000000FFu;
    QTest::newRow("teal") << QColor(0, 192, 192) << 0x00C0C000u;
    QTest::newRow("every channel its own") << QColor(1, 2, 3) << 0x00030201u;
}

void tst_Model::rgbColours()
{
    QFETCH(QColor, colour);
    QFETCH(uint, stored);
    const ColorSpec spec = ColorSpec::rgb(colour.red(), colour.green(), colour.blue());
    QCOMPARE(spec.value, stored);
    QVERIFY(!spec.isSystem());
    QCOMPARE(ColorSpec{stored}.resolve(), colour);
}

// A system colour is 0x80000000 plus the index of the desktop's colour, by the desktop's name.
void tst_Model::systemColours_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("inactive title bar") << SystemColor::InactiveTitleBar.value << 3;
    QTest::newRow("window background") << SystemColor::WindowBackground.value << 5;
    QTest::newRow("menu text") << SystemColor::MenuText.value << 7;
    QTest::newRow("window text") << SystemColor::WindowText.value << 8;
    QTest::newRow("inactive border") << SystemColor::InactiveBorder.value << 11;
    QTest::newRow("highlight") << SystemColor::Highlight.value << 13;
    QTest::newRow("highlight text") << SystemColor::HighlightText.value << 14;
    QTest::newRow("button face") << SystemColor::ButtonFace.value << 15;
    QTest::newRow("button text") << SystemColor::ButtonText.value << 18;
    QTest::newRow("button highlight") << SystemColor::ButtonHighlight.value << 20;
    QTest::newRow("tooltip text") << SystemColor::TooltipText.value << 23;
    QTest::newRow("tooltip background") << SystemColor::TooltipBackground.value << 24;
}

void tst_Model::systemColours()
{
    QFETCH(uint, value);
    QFETCH(int, index);
    QCOMPARE(value, 0x80000000u + uint(index));
    const ColorSpec spec{value};
    QVERIFY(spec.isSystem());
    QCOMPARE(spec.systemIndex(), index);
    QCOMPARE(ColorSpec::system(index), spec);
}

// A system colour is looked up each time it is painted, so a new desktop scheme shows.
void tst_Model::systemColoursFollowThePalette()
{
    const QPalette saved = QGuiApplication::palette();
    TestProgram program;
    Form &portal = program.portal();
    const QPoint inPanel(28, 590);
    QPalette dark = saved;
    dark.setColor(QPalette::WindowText, QColor(10, 20, 30));
    QGuiApplication::setPalette(dark);
    QCOMPARE(SystemColor::MenuText.resolve(), QColor(10, 20, 30));
    QCOMPARE(QColor(portal.grab().toImage().pixel(inPanel)), QColor(10, 20, 30));
    QGuiApplication::setPalette(saved);
    QCOMPARE(QColor(portal.grab().toImage().pixel(inPanel)), saved.color(QPalette::WindowText));
}

void tst_Model::fontPixelSizes_data()
{
    QTest::addColumn<uint>("size");
    QTest::addColumn<int>("pixels");
    QTest::newRow("8.25 pt") << 82500u << 11;
    QTest::newRow("11.25 pt") << 112500u << 15;
    QTest::newRow("12 pt") << 120000u << 16;
    QTest::newRow("14.25 pt") << 142500u << 19;
    QTest::newRow("15.75 pt") << 157500u << 21;
    QTest::newRow("20.25 pt") << 202500u << 27;
    QTest::newRow("21.75 pt") << 217500u << 29;
    QTest::newRow("27.75 pt") << 277500u << 37;
}

void tst_Model::fontPixelSizes()
{
    QFETCH(uint, size);
    QFETCH(int, pixels);
    const FontSpec spec{.face = QLatin1StringView("Arial"), .size = size};
    QCOMPARE(spec.pixelSize(), pixels);
    QCOMPARE(paintedFace(spec).font.pixelSize(), pixels);
}

void tst_Model::missingFacesAreSubstituted()
{
    // Debian has none of the stored Windows faces; each gets a real installed family.
    for (const char *face : {"MS Sans Serif", "Arial", "Britannic Bold"}) {
        const QFont font = paintedFace({.face = QLatin1StringView(face)}).font;
        QVERIFY2(QFontDatabase::hasFamily(font.family()), face);
        QCOMPARE(QFontInfo(font).family(), font.family());
    }
    QCOMPARE(paintedFace({.face = QLatin1StringView("Britannic Bold")}).font.weight(), QFont::Bold);
    const FontSpec italic{.face = QLatin1StringView("Arial"), .weight = 700, .italic = true};
    QVERIFY(paintedFace(italic).font.italic());
    QCOMPARE(paintedFace(italic).font.weight(), QFont::Bold);
}

// The face each window's text is drawn with, the same on every supported release: the stored
// Windows faces become installed look-alikes from the packages Kelora depends on or recommends
// (fonts-noto-core, fonts-liberation, and on Debian 13 fonts-liberation-sans-narrow), never a
// face fontconfig happens to pick.
void tst_Model::windowFaces_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    const int portal = int(WindowId::Frmkel);
    const int about = int(WindowId::Form2);
    const int splash = int(WindowId::Form1);
    // clang-format off
    QTest::newRow("portal captions, Mg-Palingu Bold") << portal << "Command5" << "Noto Sans Sinhala" << true;
    QTest::newRow("portal about button, Arial") << portal << "Command43" << "Liberation Sans" << false;
    QTest::newRow("portal clock, Arial bold") << portal << "Label3" << "Liberation Sans" << true;
    QTest::newRow("portal credit line, Britannic Bold") << portal << "Label1" << "Liberation Sans Narrow" << true;
    QTest::newRow("about button, MS Sans Serif") << about << "Command1" << "Liberation Sans" << false;
    QTest::newRow("splash loading line, Liberation Serif") << splash << "Label1" << "Liberation Serif" << true;
    QTest::newRow("splash boxes, MS Sans Serif") << splash << "Picture1" << "Liberation Sans" << false;
    // clang-format on
}

void tst_Model::windowFaces()
{
    QFETCH(int, window);
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    TestProgram program;
    Form &form = program.windows.Get(WindowId(window));
    const Control &shown = form.control(control);
    const QFontInfo drawn(form.paintedText(shown.spec(), shown.caption()).font);
    QCOMPARE(drawn.family(), family);
    QCOMPARE(drawn.bold(), bold);

    // Every other text of the window too is drawn with the very face it asks for.
    for (const Control &each : form.controls()) {
        const QFont font = form.paintedText(each.spec(), each.caption()).font;
        QVERIFY2(QFontInfo(font).family() == font.family(),
                 qPrintable(QStringLiteral("%1: %2 is not installed")
                                .arg(QString(each.name()), font.family())));
    }
}

// A colour a description leaves out is its kind's default; one it gives is its own.
void tst_Model::kindDefaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("property");
    QTest::addColumn<uint>("fallback");
    const auto row = [](const char *tag, ControlKind kind, const char *property, ColorSpec colour) {
        QTest::newRow(tag) << int(kind) << QString::fromLatin1(property) << colour.value;
    };
    row("label background", ControlKind::Label, "back", SystemColor::ButtonFace);
    row("picture button background", ControlKind::PictureButton, "back", SystemColor::ButtonFace);
    row("picture box background", ControlKind::PictureBox, "back", SystemColor::ButtonFace);
    row("shape background", ControlKind::Shape, "back", SystemColor::WindowBackground);
    row("label text", ControlKind::Label, "fore", SystemColor::ButtonText);
    row("picture box text", ControlKind::PictureBox, "fore", SystemColor::ButtonText);
    row("shape border", ControlKind::Shape, "border", SystemColor::WindowText);
}

void tst_Model::kindDefaults()
{
    QFETCH(int, kind);
    QFETCH(QString, property);
    QFETCH(uint, fallback);
    const auto colourOf = [&](const ControlSpec &spec) {
        if (property == QLatin1StringView("back"))
            return backColorOf(spec);
        return property == QLatin1StringView("fore") ? foreColorOf(spec) : borderColorOf(spec);
    };
    ControlSpec spec{.kind = ControlKind(kind)};
    QCOMPARE(colourOf(spec).value, fallback);

    const ColorSpec own = ColorSpec::rgb(1, 2, 3);
    if (property == QLatin1StringView("back"))
        spec.backColor = own;
    else if (property == QLatin1StringView("fore"))
        spec.foreColor = own;
    else
        spec.borderColor = own;
    QCOMPARE(colourOf(spec), own);
}

// Labels are opaque and shapes transparent unless their description says otherwise; a window
// without a colour or font of its own has the button face and "MS Sans Serif" 8.25 pt, and its
// controls without a font take the window's.
void tst_Model::otherDefaults()
{
    for (const bool opaque : {false, true}) {
        QCOMPARE(isOpaque({.kind = ControlKind::Label, .opaque = opaque}), opaque);
        QCOMPARE(isOpaque({.kind = ControlKind::Shape, .opaque = opaque}), opaque);
    }
    QVERIFY(isOpaque({.kind = ControlKind::Label}));
    QVERIFY(!isOpaque({.kind = ControlKind::Shape}));
    QVERIFY(ControlSpec{.kind = ControlKind::PictureButton}.visible);

    const ControlSpec label{.kind = ControlKind::Label};
    const WindowSpec bare{.name = QLatin1StringView("Bare")};
    QCOMPARE(backColorOf(bare), SystemColor::ButtonFace);
    QCOMPARE(fontOf(label, bare).face, QLatin1StringView("MS Sans Serif"));
    QCOMPARE(fontOf(label, bare).pixelSize(), 11);
    const FontSpec own{.face = QLatin1StringView("Arial"), .size = 120000};
    const WindowSpec withFont{.name = QLatin1StringView("WithFont"), .font = &own};
    QCOMPARE(&fontOf(label, withFont), &own);
    const FontSpec labelsOwn{.face = QLatin1StringView("Britannic Bold"), .size = 112500};
    QCOMPARE(&fontOf({.kind = ControlKind::Label, .font = &labelsOwn}, withFont), &labelsOwn);
}

// The portal window reads and writes positions in centimetres, the others in twips, as
// single-precision numbers.
void tst_Model::scaleUnits()
{
    TestProgram program;
    Control &line = program.portal().control(u"Label1");
    QVERIFY(qAbs(line.left() - 22.648f) < 0.0005f);
    QVERIFY(qAbs(line.width() - 3.413f) < 0.0005f);
    line.setLeft(12.5f);
    QCOMPARE(line.left(), 12.5f);
    QCOMPARE(line.pixelRect().left(), 472); // 12.5 cm = 7086.6 twips
    QCOMPARE(line.pixelRect().size(), QSize(129, 17));

    Control &bar = program.windows.Get(WindowId::Form1).control(u"Picture2");
    QCOMPARE(bar.width(), 1215.0f);
    bar.setWidth(bar.width() + 50.0f);
    QCOMPARE(bar.width(), 1265.0f);
    QCOMPARE(bar.widget()->width(), 84); // 1265 / 15 = 84.3
}

// A clicked image is a button only where the window shows it, its picture drawn where the
// image lies: as the window is built, with the image over its left edge, and wherever the image
// moves afterwards.
void tst_Model::clickedImageKeepsToTheWindow_data()
{
    QTest::addColumn<int>("left"); // pixels; the image is 35 wide and loads at -10
    QTest::newRow("as loaded, over the left edge") << -10;
    QTest::newRow("moved inside") << 20;
    QTest::newRow("moved over the right edge") << 85;
    QTest::newRow("moved further over the left edge") << -30;
}

void tst_Model::clickedImageKeepsToTheWindow()
{
    QFETCH(int, left);
    static const ControlSpec kImage[] = {
        {.name = QLatin1StringView("Image1"),
         .controlId = 1,
         .kind = ControlKind::Image,
         .left = -10 * kTwipsPerPixel,
         .width = 35 * kTwipsPerPixel,
         .height = 32 * kTwipsPerPixel,
         .picture = QLatin1StringView("portal.Image4.picture")},
    };
    static const WindowSpec kWindow{.name = QLatin1StringView("Strip"),
                                    .clientWidth = 100 * kTwipsPerPixel,
                                    .clientHeight = 40 * kTwipsPerPixel,
                                    .children = kImage};
    static const std::vector<Binding> kClicked{
        {.control = QLatin1StringView("Image1"),
         .event = Event::Click,
         .handler = [](Form &, Control *) {}},
    };
    static const WindowDefinition kDefinition{
        .id = WindowId::Frmkel, .spec = kWindow, .bindings = kClicked};
    TestProgram program;
    const std::unique_ptr<Form> form = Form::load(kDefinition, program.windows);
    Control &image = form->control(u"Image1");
    image.setLeft(float(left * kTwipsPerPixel));

    const QRect whole(left, 0, 35, 32);
    const QRect seen = whole & form->rect();
    QCOMPARE(image.widget()->geometry(), seen);
    const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = Pictures()
                               .picture(QLatin1StringView("portal.Image4.picture"))
                               .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.copy(seen), picture.copy(seen.translated(-whole.topLeft())));
}

void tst_Model::farOutsideTheWindow()
{
    TestProgram program;
    Form &portal = program.portal();
    Control &line = portal.control(u"Label1");
    line.setLeft(7380.0f);
    QCOMPARE(line.left(), 7380.0f);
    QVERIFY(line.leftTwips() > 4'183'000.0);
    QCOMPARE(line.pixelRect().left(), 278'929);
    line.setLeft(-1.0e6f);
    QCOMPARE(line.left(), -1.0e6f);

    // Painted far away on either side, it leaves the window as if it were not there.
    line.setVisible(false);
    const QImage without = portal.grab().toImage();
    line.setVisible(true);
    QCOMPARE(portal.grab().toImage(), without);
    line.setLeft(7380.0f);
    QCOMPARE(portal.grab().toImage(), without);
    line.setLeft(22.648f); // back at its place, it shows again
    QVERIFY(portal.grab().toImage() != without);
}

// A control stands on the nearest whole pixel, 15 twips to the pixel, on either side of the
// origin; the splash window's bar is placed in twips.
void tst_Model::pixelRounding_data()
{
    QTest::addColumn<float>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("whole") << 1260.0f << 84;
    QTest::newRow("a third over") << 1265.0f << 84;
    QTest::newRow("just under a half over") << 1267.0f << 84;
    QTest::newRow("just over a half over") << 1268.0f << 85;
    QTest::newRow("just under a half left of the origin") << -7.0f << 0;
    QTest::newRow("just over a half left of the origin") << -8.0f << -1;
    QTest::newRow("a pixel and a half less one twip left") << -22.0f << -1;
    QTest::newRow("a pixel and a half and one twip left") << -23.0f << -2;
}

void tst_Model::pixelRounding()
{
    QFETCH(float, twips);
    QFETCH(int, pixels);
    TestProgram program;
    Control &bar = program.windows.Get(WindowId::Form1).control(u"Picture2");
    bar.setLeft(twips);
    QCOMPARE(bar.pixelRect().left(), pixels);
    QCOMPARE(bar.widget()->x(), pixels);
    if (twips > 0) {
        bar.setWidth(twips);
        QCOMPARE(bar.pixelRect().width(), pixels);
        QCOMPARE(bar.widget()->width(), pixels);
    }
}

// The pointer over a point of a window is the one the widget under it shows: the window's own
// over its surface and its windowless controls, and a windowed control's own over it, the
// standard arrow unless the control names another.
void tst_Model::pointerShapes_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("icon");
    const int portal = int(WindowId::Frmkel);
    const int about = int(WindowId::Form2);
    const int splash = int(WindowId::Form1);
    QTest::newRow("portal surface, under a shape") << portal << "28,590" << true;
    QTest::newRow("portal label") << portal << "Label3" << true;
    QTest::newRow("portal image") << portal << "Image1" << true;
    QTest::newRow("portal close image, a button") << portal << "Image4" << true;
    QTest::newRow("portal minimise image, a button") << portal << "Image6" << true;
    QTest::newRow("portal ordinary button") << portal << "Command5" << false;
    QTest::newRow("portal button with the icon pointer") << portal << "lakbima" << true;
    QTest::newRow("about surface") << about << "10,300" << false;
    QTest::newRow("about image") << about << "Image1" << false;
    QTest::newRow("about button") << about << "Command1" << false;
    QTest::newRow("splash picture box") << splash << "Picture1" << false;
}

void tst_Model::pointerShapes()
{
    QFETCH(int, window);
    QFETCH(QString, where);
    QFETCH(bool, icon);
    TestProgram program;
    Form &form = program.windows.Get(WindowId(window));
    const QPoint pos = pointOf(form, where);
    QWidget *under = form.childAt(pos);
    if (!under)
        under = &form;
    const QCursor shown = under->cursor();
    if (icon) {
        QCOMPARE(shown.shape(), Qt::BitmapCursor);
        QCOMPARE(shown.pixmap().toImage(), iconCursor().pixmap().toImage());
        QCOMPARE(shown.hotSpot(), iconCursor().hotSpot());
    } else {
        QCOMPARE(shown.shape(), Qt::ArrowCursor);
    }
}

QTEST_MAIN(tst_Model)
#include "tst_model.moc"
