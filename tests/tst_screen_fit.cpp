// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on the screens our users have. CTest runs this once for every screen described in
// tests/screens/ (a netbook's 800x480 to a 4K screen at twice the pixels): a window larger than
// the work area is drawn scaled down to fit it, centred, and works as it does at its own size;
// pictures come from the picture drawn at twice its size where the screen has more device
// pixels than the window's own, and are reduced smoothly where they are drawn smaller.
#include "testsupport.h"

#include "assets/asset_catalogue.h"
#include "model/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cmath>

using namespace kelora;

namespace {

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The mean difference of two images' premultiplied channels, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Q_ASSERT(x.size() == y.size());
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            sum += std::abs(qRed(p[column]) - qRed(q[column]))
                + std::abs(qGreen(p[column]) - qGreen(q[column]))
                + std::abs(qBlue(p[column]) - qBlue(q[column]))
                + std::abs(qAlpha(p[column]) - qAlpha(q[column]));
    }
    return sum / (4.0 * x.width() * x.height());
}

} // namespace

class tst_ScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void windowFitsTheWorkArea_data();
    void windowFitsTheWorkArea();
    void scaledPortalWorks();
    void pictureChoice_data();
    void pictureChoice();
};

void tst_ScreenFit::initTestCase()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    qInfo("screen %dx%d, %g device pixels to each pixel", screen->geometry().width(),
          screen->geometry().height(), screen->devicePixelRatio());
}

void tst_ScreenFit::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window and every control it shows lie on the work area, scaled uniformly; a window that
// fits is drawn at exactly its own size.
void tst_ScreenFit::windowFitsTheWorkArea_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("portal") << int(WindowId::Frmkel);
    QTest::newRow("about") << int(WindowId::Form2);
}

void tst_ScreenFit::windowFitsTheWorkArea()
{
    QFETCH(int, window);
    TestProgram program;
    Form &form = program.windows.Get(WindowId(window));
    const QSize client(form.spec().clientWidth / kTwipsPerPixel,
                       form.spec().clientHeight / kTwipsPerPixel);
    program.windows.Show(WindowId(window));
    const QRect area = available();
    const QRect placed = form.geometry();
    const bool fits = client.width() + 2 * kScreenMargin <= area.width()
        && client.height() + 2 * kScreenMargin <= area.height();
    if (fits) {
        QCOMPARE(form.scale(), 1.0);
        QCOMPARE(placed.size(), client);
    } else {
        QVERIFY(form.scale() < 1.0);
        QVERIFY(area.adjusted(kScreenMargin, kScreenMargin, -kScreenMargin, -kScreenMargin)
                    .contains(placed));
        // As large as the margins allow on one side, with the window's proportions.
        QVERIFY(placed.width() >= area.width() - 2 * kScreenMargin - 1
                || placed.height() >= area.height() - 2 * kScreenMargin - 1);
        QVERIFY(std::abs(placed.width() - client.width() * form.scale()) <= 1);
        QVERIFY(std::abs(placed.height() - client.height() * form.scale()) <= 1);
    }
    QVERIFY(area.contains(placed));
    QVERIFY((placed.center() - area.center()).manhattanLength() <= 2);

    // Every control that lies inside the window at its own size lies inside it scaled, where
    // its own rectangle scaled says; the twips the handlers read are those of the description.
    for (Control &control : form.controls()) {
        const ControlSpec &spec = control.spec();
        const QRect own(spec.left / 15, spec.top / 15, spec.width / 15, spec.height / 15);
        if (control.timer() || !QRect(QPoint(), client).contains(own))
            continue;
        const QRect rect = control.pixelRect();
        QVERIFY2(form.rect().contains(rect), spec.name.data());
        QVERIFY2(std::abs(rect.left() - own.left() * form.scale()) <= 1, spec.name.data());
        QVERIFY2(std::abs(rect.width() - own.width() * form.scale()) <= 1, spec.name.data());
        QCOMPARE(control.leftTwips(), double(spec.left));
        if (QWidget *widget = control.widget())
            QCOMPARE(widget->geometry(), rect);
    }
}

// Scaled down, the portal window is used as at its own size: the pointer finds the controls
// where they are drawn, the captions come and go, the tab order holds, and the title strip's
// images minimise the window and end the program.
void tst_ScreenFit::scaledPortalWorks()
{
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    portal.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&portal));

    for (Control &control : portal.controls()) {
        if (!control.widget() && control.spec().kind != ControlKind::Image)
            continue;
        const QRect rect = control.pixelRect() & portal.rect();
        if (rect.isEmpty() || control.name() == QLatin1StringView("Image5"))
            continue; // the title strip lies under the close and minimise images
        QCOMPARE(portal.controlAt(rect.center()), &control);
    }

    Control &button = portal.control(u"Command12");
    moveTo(portal, portal.control(u"Command20").pixelRect().center());
    moveTo(portal, button.pixelRect().center());
    QCOMPARE(button.caption(), QString::fromLatin1("\xFAYaj fldaIh"));
    const QPoint bare(qRound(28 * portal.scale()), qRound(590 * portal.scale()));
    QCOMPARE(portal.controlAt(bare), nullptr);
    moveTo(portal, bare);
    QVERIFY(button.caption().isEmpty());

    QCOMPARE(QApplication::focusWidget(), portal.control(u"silumina").widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), portal.control(u"lankadeepa").widget());

    clickAt(portal, portal.control(u"Image6").pixelRect().center());
    QCOMPARE(portal.windowStateValue(), 1);
    QCOMPARE(portal.caption(), QStringLiteral("Kelora 2.00"));
    clickAt(portal, portal.control(u"Image4").pixelRect().center());
    QCOMPARE(program.platform.exitCodes, std::vector<int>{0});
}

// A button's picture as the window draws it: the catalogue's picture itself on a screen of
// the window's own pixels; the picture drawn at twice its size where the screen has more
// device pixels to each of the window's pixels (reduced smoothly to 1.25 or 1.5); the
// catalogue's picture reduced smoothly where the window is drawn smaller.
void tst_ScreenFit::pictureChoice_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("JPEG masthead") << "Command5";
    QTest::newRow("transparent GIF") << "rivira";
    QTest::newRow("emblem image") << "Image1";
}

void tst_ScreenFit::pictureChoice()
{
    QFETCH(QString, control);
    TestProgram program;
    Form &portal = program.portal();
    const ControlSpec &spec = portal.control(control).spec();
    const qreal dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
    const double factor = portal.scale() * dpr;
    const QImage shown = portal.shownPicture(spec.picture);
    Pictures pictures;
    const QImage own = pictures.picture(spec.picture);
    const QImage twice = QImage(doubleSizeResource(*findAsset(QString(spec.picture))))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(twice.size(), own.size() * 2);

    QCOMPARE(shown.devicePixelRatio(), dpr);
    const QSize device(qRound(own.width() * factor), qRound(own.height() * factor));
    QCOMPARE(shown.size(), device);
    if (factor == 1.0) {
        QCOMPARE(shown, own);
    } else if (factor == 2.0) {
        QImage pixels = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        pixels.setDevicePixelRatio(1);
        QCOMPARE(pixels, twice);
    } else {
        // Drawn from the better source and reduced smoothly: nearer to that source reduced
        // smoothly than to any coarser way of getting there.
        const QImage source
            = (factor > 1.0 ? twice : own).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage smooth
            = source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage dropped = source.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QImage fromOwn = own.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const double fromSmooth = meanDifference(shown, smooth);
        QVERIFY2(fromSmooth < 0.5, qPrintable(QString::number(fromSmooth)));
        QVERIFY(meanDifference(shown, dropped) > fromSmooth);
        if (factor > 1.0)
            QVERIFY(meanDifference(shown, fromOwn) > fromSmooth);
    }
}

QTEST_MAIN(tst_ScreenFit)
#include "tst_screen_fit.moc"
