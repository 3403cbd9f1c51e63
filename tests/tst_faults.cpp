// SPDX-License-Identifier: GPL-3.0-or-later
// Faults the program must survive: no web browser on the system, the legacy Sinhala face
// absent and then present, a picture that does not decode, the splash window unloading itself
// while more of its ticks are queued, and a window that goes while a button is held.
#include "exerciser_program.h"

#include "app/qt_platform.h"
#include "model/font_spec.h"
#include "model/pictures.h"
#include "portal/legacy_sinhala.h"
#include "portal/link_catalogue.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtEndian>

using namespace kelora;

namespace {

// The real platform, which also records the errors it is asked to report and the end of the
// program, so that a test can count them; the end itself is left to the test.
class RecordingQtPlatform final : public Platform
{
public:
    bool startProgram(const QString &commandLine, int showMode, QString *error) override
    {
        return m_real.startProgram(commandLine, showMode, error);
    }
    QDateTime now() const override { return m_real.now(); }
    void reportError(const RuntimeError &error) override
    {
        errors.emplace_back(error.number, error.description);
        m_real.reportError(error);
    }
    void reportFatalError(const RuntimeError &error) override
    {
        errors.emplace_back(error.number, error.description);
        m_real.reportFatalError(error);
    }
    void exit(int code) override { exitCodes.push_back(code); }

    std::vector<std::pair<int, QString>> errors;
    std::vector<int> exitCodes;

private:
    QtPlatform m_real;
};

// Stands in for the desktop's web browser once one is there again.
class StandInOpener : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

    Q_INVOKABLE void open(const QUrl &url) { opened << url; }
};

QList<QMessageBox *> reportsOnScreen()
{
    QList<QMessageBox *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

void closeReports()
{
    for (QMessageBox *box : reportsOnScreen())
        box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A copy of a TrueType font whose family is renamed: a stand-in for a face that is not on
// this system. The naming table is replaced by one that names only `family`.
QByteArray renamedFont(QByteArray font, const QString &family)
{
    const auto u16
        = [&font](qsizetype at) { return qFromBigEndian<quint16>(font.constData() + at); };
    QByteArray strings;
    QByteArray records;
    const std::pair<quint16, QString> names[] = {{1, family},
                                                 {2, QStringLiteral("Regular")},
                                                 {4, family},
                                                 {6, QString(family).remove(u' ')}};
    for (const auto &[id, text] : names) {
        QByteArray utf16;
        for (QChar c : text) {
            utf16.append(char(c.unicode() >> 8));
            utf16.append(char(c.unicode() & 0xFF));
        }
        quint16 record[6] = {3, 1, 0x409, id, quint16(utf16.size()), quint16(strings.size())};
        for (quint16 &value : record)
            value = qToBigEndian(value);
        records.append(reinterpret_cast<const char *>(record), sizeof record);
        strings.append(utf16);
    }
    quint16 header[3] = {0, quint16(std::size(names)), quint16(6 + records.size())};
    for (quint16 &value : header)
        value = qToBigEndian(value);
    QByteArray table
        = QByteArray(reinterpret_cast<const char *>(header), sizeof header) + records + strings;

    while (font.size() % 4)
        font.append('\0');
    const quint32 offset = quint32(font.size());
    const int tables = u16(4);
    for (int i = 0; i < tables; ++i) {
        char *entry = font.data() + 12 + 16 * i;
        if (QByteArray(entry, 4) != "name")
            continue;
        qToBigEndian<quint32>(offset, entry + 8);
        qToBigEndian<quint32>(quint32(table.size()), entry + 12);
    }
    return font + table;
}

} // namespace

class tst_Faults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void noWebBrowser();
    void legacyFaceAbsentAndPresent();
    void portalPictureThatDoesNotDecode();
    void splashPictureThatDoesNotDecode();
    void aboutPictureThatDoesNotDecode();
    void repeatedErrorIsReportedOnce();
    void windowGoesWhileButtonHeld_data();
    void windowGoesWhileButtonHeld();
    void splashUnloadsItselfWithTicksQueued_data();
    void splashUnloadsItselfWithTicksQueued();

private:
    void swapPicture(const QString &window);
    void restorePictures();
    QString m_swapped;
};

// The test build embeds, for one picture of each window, a file that is no picture at all,
// under the same name as the real one. Put before the program's own pictures, it is found
// first, as if the program had been built with it.
void tst_Faults::swapPicture(const QString &window)
{
    Q_CLEANUP_RESOURCE(pictures);
    if (window == u"portal")
        Q_INIT_RESOURCE(broken_portal);
    else if (window == u"splash")
        Q_INIT_RESOURCE(broken_splash);
    else
        Q_INIT_RESOURCE(broken_about);
    Q_INIT_RESOURCE(pictures);
    m_swapped = window;
}

void tst_Faults::restorePictures()
{
    Q_CLEANUP_RESOURCE(broken_portal);
    Q_CLEANUP_RESOURCE(broken_splash);
    Q_CLEANUP_RESOURCE(broken_about);
    m_swapped.clear();
}

void tst_Faults::initTestCase()
{
    // The broken pictures register themselves at start; none of them counts until swapped in.
    restorePictures();
    QVERIFY(!Pictures().picture(QLatin1StringView("portal.Command5.picture")).isNull());
}

void tst_Faults::cleanup()
{
    closeReports();
    if (!m_swapped.isEmpty())
        restorePictures();
    runPostedEvents();
}

// Without a web browser a press reports error 53 in a box, once, naming the command line as
// the press built it (Command21's command word is in lower case), and the program goes on:
// nothing ends, the window stays and its timers run. Once a browser is back, each press opens
// the address. The real platform, as the program has it.
void tst_Faults::noWebBrowser()
{
    RecordingQtPlatform platform;
    WatchedProgram program(&platform);
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    const LinkEntry &link = *findLink(u"Command21");

    // The offscreen platform has no way to open an address, as a desktop without a browser.
    clickAt(portal, portal.control(u"Command21").pixelRect().center());
    QCOMPARE(platform.errors.size(), size_t(1));
    QCOMPARE(platform.errors[0].first, 53);
    QVERIFY2(platform.errors[0].second.contains(linkCommandLine(link)),
             qPrintable(platform.errors[0].second));
    QList<QMessageBox *> reports = reportsOnScreen();
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports[0]->text().startsWith(u"Run-time error '53':"));
    QVERIFY(reports[0]->text().contains(linkCommandLine(link)));
    QVERIFY(platform.exitCodes.empty());
    QVERIFY(portal.isVisible());
    QVERIFY(portal.control(u"Timer5").timer()->isActive());
    fire(portal, u"Timer5");
    QCOMPARE(program.count(QStringLiteral("Frmkel.Timer5.Timer")), 1);

    // The report holds the windows' input until the user has read it and closed it.
    QVERIFY(reports[0]->isModal());
    closeReports();
    StandInOpener opener;
    // The method is named, as this Qt interface wants it.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &opener, "open");
    clickAt(portal, portal.control(u"Command21").pixelRect().center());
    clickAt(portal, portal.control(u"Command21").pixelRect().center());
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(opener.opened, QList<QUrl>(2, QUrl(linkAddress(link))));
    QVERIFY(reportsOnScreen().isEmpty());
    QCOMPARE(platform.errors.size(), size_t(1));
    QVERIFY(platform.exitCodes.empty());
    QVERIFY(program.strayCalls.isEmpty());
}

// Captions are painted in the legacy face where it is installed, codes unchanged; without it,
// converted to Unicode Sinhala in Noto Sans Sinhala. The face comes and goes while the program
// runs, as an application font: a stand-in made from Liberation Sans.
void tst_Faults::legacyFaceAbsentAndPresent()
{
    const QString face = QStringLiteral("Mg-Palingu Bold");
    QVERIFY2(!QFontDatabase::hasFamily(face), "this test needs a system without the face");
    WatchedProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    Control &button = portal.control(u"Command12");
    moveTo(portal, QPoint(700, 150));
    moveTo(portal, button.pixelRect().center());
    const QString codes = button.caption();
    QCOMPARE(codes, QString(findLink(u"Command12")->hoverText));
    const auto paintedText
        = [&](const QString &text) { return portal.paintedText(button.spec(), text); };
    const auto grab = [&button] { return button.widget()->grab().toImage(); };

    const PaintedText absent = paintedText(codes);
    QCOMPARE(absent.font.family(), QStringLiteral("Noto Sans Sinhala"));
    QCOMPARE(absent.text, legacySinhalaToUnicode(codes));
    const QImage withoutFace = grab();

    QFile source(QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"));
    QVERIFY2(source.open(QIODevice::ReadOnly), "fonts-liberation is not installed");
    const int id = QFontDatabase::addApplicationFontFromData(renamedFont(source.readAll(), face));
    QVERIFY(id >= 0);
    QVERIFY(QFontDatabase::hasFamily(face));
    const PaintedText present = paintedText(codes);
    QCOMPARE(present.font.family(), face);
    QCOMPARE(present.text, codes);
    QCOMPARE(QFontInfo(present.font).family(), face);
    const QImage withFace = grab();
    QVERIFY(withFace != withoutFace);

    // The captions go on working with the face, and after it has gone again.
    moveTo(portal, QPoint(700, 150));
    QVERIFY(button.caption().isEmpty());
    QVERIFY(QFontDatabase::removeApplicationFont(id));
    moveTo(portal, button.pixelRect().center());
    QCOMPARE(button.caption(), codes);
    QCOMPARE(paintedText(codes).text, legacySinhalaToUnicode(codes));
    QCOMPARE(grab(), withoutFace);
    QVERIFY(program.platform.errors.empty());
}

// A picture that does not decode is reported as error 481 naming it, never a crash. At start
// the program cannot go on without its start-up window; with the real picture back, the
// window loads again.
void tst_Faults::portalPictureThatDoesNotDecode()
{
    swapPicture(QStringLiteral("portal"));
    WatchedProgram program;
    QCOMPARE(program.windows.Run(), 1);
    QCOMPARE(program.platform.errors.size(), size_t(1));
    QCOMPARE(program.platform.errors.back().first, 481);
    QVERIFY(program.platform.errors.back().second.contains(u"portal.Command5.picture"));
    for (WindowId id : kAllWindows)
        QVERIFY(!program.windows.isLoaded(id));
    restorePictures();
    QVERIFY(program.portal().control(u"Command5").widget());
}

// Later, the credit line's tick that loads the splash window stops at the failure, and each
// later tick of a new pass tries again; the program carries on, and with the real picture back
// the next pass loads the splash window, which hands over as usual.
void tst_Faults::splashPictureThatDoesNotDecode()
{
    swapPicture(QStringLiteral("splash"));
    WatchedProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    for (int tick = 0; tick < 6; ++tick)
        fire(portal, u"Timer5");
    QCOMPARE(program.platform.errors.size(), size_t(3)); // ticks 4, 5 and 6 each try
    QCOMPARE(program.platform.errors.back().first, 481);
    QVERIFY(program.platform.errors.back().second.contains(u"splash.Image2.picture"));
    QVERIFY(!program.windows.isLoaded(WindowId::Form1));
    // The tick stopped at the failure.
    QVERIFY(qAbs(portal.control(u"Label1").left() + 7.352f) < 0.001f);
    restorePictures();
    fire(portal, u"Timer5");
    QCOMPARE(portal.control(u"Label1").left(), 7380.0f);
    program.windows.Hide(WindowId::Frmkel);
    fire(*program.windows.find(WindowId::Form1), u"Timer4");
    QVERIFY(portal.isVisible());
    QVERIFY(!program.platform.hasEnded());
    QVERIFY(program.platform.exitCodes.empty());
    QCOMPARE(program.platform.errors.size(), size_t(3));
}

// The about button stops after its first step, hiding the portal window, and the program
// carries on; with the real picture back, the about button shows the about window.
void tst_Faults::aboutPictureThatDoesNotDecode()
{
    swapPicture(QStringLiteral("about"));
    WatchedProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    clickAt(portal, portal.control(u"Command43").pixelRect().center());
    QCOMPARE(program.platform.errors.size(), size_t(1));
    QCOMPARE(program.platform.errors.back().first, 481);
    QVERIFY(program.platform.errors.back().second.contains(u"about.Image3.picture"));
    QVERIFY(!program.windows.isLoaded(WindowId::Form2));
    QVERIFY(!portal.isVisible());
    restorePictures();
    program.windows.Show(WindowId::Frmkel);
    clickAt(portal, portal.control(u"Command43").pixelRect().center());
    QVERIFY(program.windows.find(WindowId::Form2)->isVisible());
    QVERIFY(!program.platform.hasEnded());
    QVERIFY(program.platform.exitCodes.empty());
    QCOMPARE(program.platform.errors.size(), size_t(1));
}

// A timer's handler that fails at every tick puts up one report, not one per tick; once the
// user has closed it, the next failure is reported again.
void tst_Faults::repeatedErrorIsReportedOnce()
{
    swapPicture(QStringLiteral("splash"));
    QtPlatform platform;
    WatchedProgram program(&platform);
    Form &portal = program.portal();
    for (int tick = 0; tick < 10; ++tick)
        fire(portal, u"Timer5");
    QCOMPARE(reportsOnScreen().size(), 1);
    QVERIFY(reportsOnScreen()[0]->text().startsWith(u"Run-time error '481':"));
    closeReports();
    fire(portal, u"Timer5");
    QCOMPARE(reportsOnScreen().size(), 1);
}

// The hand-over unloads its own window from inside its tick while more ticks of that window
// wait, whether they are taken before or after the window is destroyed: none of them runs a
// handler, and the portal window's own ticks go on.
void tst_Faults::splashUnloadsItselfWithTicksQueued_data()
{
    QTest::addColumn<bool>("destroyedFirst");
    QTest::newRow("waiting ticks taken before the window is destroyed") << false;
    QTest::newRow("window destroyed before the waiting ticks") << true;
}

void tst_Faults::splashUnloadsItselfWithTicksQueued()
{
    QFETCH(bool, destroyedFirst);
    WatchedProgram program;
    Form &portal = program.portal();
    QPointer<Form> splash = &program.windows.Get(WindowId::Form1);
    fire(*splash, u"Timer1");
    queueTicks(*splash);
    queueTicks(portal);
    const qint64 ranSplash = program.handlersRun(QStringLiteral("Form1"));
    const qint64 ranPortal = program.handlersRun(QStringLiteral("Frmkel"));

    QTimer *handOver = splash->control(u"Timer4").timer();
    QTimerEvent tick(handOver->timerId());
    QCoreApplication::sendEvent(handOver, &tick);
    QVERIFY(!program.windows.isLoaded(WindowId::Form1));
    QVERIFY(portal.isVisible());
    if (destroyedFirst)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runPostedEvents();

    QVERIFY(!splash);
    QCOMPARE(program.handlersRun(QStringLiteral("Form1")), ranSplash + 1); // the hand-over
    // The hand-over brings the portal window into sight, which runs its three waiting ticks
    // (the emblem's hide and show, the clock); of the queued timer ticks only the credit
    // line's is live (the others wait, or have no handler), and it runs the emblem's pair
    // before itself; the four direct calls run once each.
    QCOMPARE(program.handlersRun(QStringLiteral("Frmkel")), ranPortal + 3 + 3 + 4);
    QVERIFY(program.strayCalls.isEmpty());
    QVERIFY(program.platform.errors.empty());

    // The next pass loads a fresh splash window, which hands over again.
    portal.control(u"Label1").setLeft(-10.0f);
    fire(portal, u"Timer5");
    Form &again = *program.windows.find(WindowId::Form1);
    QCOMPARE(again.control(u"Picture2").width(), 1215.0f);
    fire(again, u"Timer4");
    QVERIFY(!program.windows.isLoaded(WindowId::Form1));
}

// The window under a held button is hidden (the about button pressed by keyboard) or minimised
// before the button comes up, and the release goes elsewhere. When the window is back, the
// pointer works as before: nothing was pressed by the lost release, a link button under the
// pointer takes its caption and the bare window clears them.
void tst_Faults::windowGoesWhileButtonHeld_data()
{
    QTest::addColumn<QString>("pressed"); // a control, or a point "x,y"
    QTest::addColumn<bool>("minimise");   // else hidden by the about button and back
    for (bool minimise : {false, true}) {
        const char *how = minimise ? "minimised" : "hidden";
        QTest::addRow("held on a link button, %s", how) << "Command5" << minimise;
        QTest::addRow("held on the bare window, %s", how) << "700,160" << minimise;
        QTest::addRow("held on a label, %s", how) << "Label3" << minimise;
        QTest::addRow("held on the minimise image, %s", how) << "Image6" << minimise;
    }
}

void tst_Faults::windowGoesWhileButtonHeld()
{
    QFETCH(QString, pressed);
    QFETCH(bool, minimise);
    WatchedProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    QVERIFY(QTest::qWaitForWindowExposed(&portal));
    QWindow *window = portal.windowHandle();
    const QPoint at = pointOf(portal, pressed);
    QTest::mouseMove(window, at);
    QTest::mousePress(window, Qt::LeftButton, {}, at);

    if (minimise) {
        portal.setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
    } else {
        QWidget *about = portal.control(u"Command43").widget();
        about->setFocus();
        QTest::keyClick(about, Qt::Key_Return);
        QVERIFY(!portal.isVisible());
    }
    // The button comes up over some other program's window.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    if (minimise) {
        portal.setWindowState(Qt::WindowNoState);
    } else {
        Form &about = *program.windows.find(WindowId::Form2);
        QTest::keyClick(about.control(u"Command1").widget(), Qt::Key_Return);
    }
    QCoreApplication::processEvents();
    QVERIFY(portal.isVisible());
    QCOMPARE(portal.windowStateValue(), 0);

    Control &button = portal.control(u"Command12");
    QTest::mouseMove(window, button.pixelRect().center());
    QCOMPARE(button.caption(), QString(findLink(u"Command12")->hoverText));
    QTest::mouseMove(window, QPoint(700, 150)); // the bare sky
    QVERIFY(button.caption().isEmpty());
    QVERIFY(portal.control(u"Command5").caption().isEmpty());
    QVERIFY(program.platform.started.isEmpty());
    QCOMPARE(program.count(QStringLiteral("Frmkel.Image6.Click")), 0);
    QVERIFY(program.strayCalls.isEmpty());
}

QTEST_MAIN(tst_Faults)
#include "tst_faults.moc"
