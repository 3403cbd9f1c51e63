// SPDX-License-Identifier: GPL-3.0-or-later
// The control model: stored colours, fonts, the kinds' defaults and the scale units.
#include "testsupport.h"

#include "model/cursors.h"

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
    void colours();
    void systemColoursFollowThePalette();
    void fontPixelSizes_data();
    void fontPixelSizes();
    void missingFacesAreSubstituted();
    void kindDefaults();
    void scaleUnits();
    void farOutsideTheWindow();
    void pointerShapes_data();
    void pointerShapes();
};

void tst_Model::colours()
{
    QCOMPARE(ColorSpec::rgb(255, 0, 0).value, 0x000000FFu);
    QCOMPARE(ColorSpec::rgb(0, 192, 192).value, 0x00C0C000u);
    QCOMPARE(SystemColor::Highlight.value, 0x8000000Du);
    QCOMPARE(ColorSpec{0x00C0C000u}.resolve(), QColor(0, 192, 192));
    QVERIFY(!ColorSpec::rgb(1, 2, 3).isSystem());
    QCOMPARE(SystemColor::TooltipBackground.systemIndex(), 24);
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

void tst_Model::kindDefaults()
{
    const ControlSpec label{.kind = ControlKind::Label};
    const ControlSpec shape{.kind = ControlKind::Shape};
    const ControlSpec button{.kind = ControlKind::PictureButton};
    QCOMPARE(backColorOf(button), SystemColor::ButtonFace);
    QCOMPARE(foreColorOf(label), SystemColor::ButtonText);
    QCOMPARE(backColorOf(shape), SystemColor::WindowBackground);
    QCOMPARE(borderColorOf(shape), SystemColor::WindowText);
    QVERIFY(isOpaque(label));
    QVERIFY(!isOpaque(shape));
    QVERIFY(button.visible);

    const WindowSpec bare{.name = QLatin1StringView("Bare")};
    QCOMPARE(backColorOf(bare), SystemColor::ButtonFace);
    QCOMPARE(fontOf(label, bare).face, QLatin1StringView("MS Sans Serif"));
    QCOMPARE(fontOf(label, bare).pixelSize(), 11);
    const FontSpec own{.face = QLatin1StringView("Arial"), .size = 120000};
    const WindowSpec withFont{.name = QLatin1StringView("WithFont"), .font = &own};
    QCOMPARE(fontOf(label, withFont).face, QLatin1StringView("Arial"));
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
    QVERIFY(!portal.grab().isNull()); // painting with it far away does not fail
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
