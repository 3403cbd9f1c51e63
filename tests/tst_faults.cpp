// Faults the program must survive: no web browser on the system, the legacy Sinhala face
// absent and then present, a picture that does not decode, close requests on every window in
// every state, the close image while the splash window is loaded, the splash window unloading
// itself while more of its ticks are queued, and a window that goes while a button is held.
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

// Runs the event loop's pending work: posted events (queued ticks among them), then the
// destruction of unloaded windows.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Queues one tick of each timer of a window, as the event loop holds them while a handler
// runs; and queues a call of each of the window's timer handlers, as one that got past the
// timers would arrive.
void queueTicks(Form &form)
{
    for (Control &control : form.controls()) {
        if (QTimer *timer = control.timer()) {
            QCoreApplication::postEvent(timer, new QTimerEvent(timer->timerId()));
            QMetaObject::invokeMethod(
                &form, [&form, name = QString(control.name())] { fire(form, name); },
                Qt::QueuedConnection);
        }
    }
}

qint64 handlersRun(const WatchedProgram &program, const QString &window)
{
    qint64 total = 0;
    for (auto it = program.ran.cbegin(); it != program.ran.cend(); ++it) {
        if (it.key().startsWith(window + u'.'))
            total += it.value();
    }
    return total;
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
    void pictureThatDoesNotDecode_data();
    void pictureThatDoesNotDecode();
    void repeatedErrorIsReportedOnce();
    void closeRequest_data();
    void closeRequest();
    void closeImageWhileSplashLoaded();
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
    settle();
}

// Without a web browser a press reports error 53 in a box and the program goes on; once a
// browser is back, the next press opens the address. The real platform, as the program has it.
void tst_Faults::noWebBrowser()
{
    QtPlatform platform;
    WatchedProgram program(&platform);
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    const LinkEntry &link = *findLink(u"Command7");

    // The offscreen platform has no way to open an address, as a desktop without a browser.
    clickAt(portal, portal.control(u"Command7").pixelRect().center());
    QList<QMessageBox *> reports = reportsOnScreen();
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports[0]->text().startsWith(u"Run-time error '53':"));
    QVERIFY(reports[0]->text().contains(linkCommandLine(link)));
    QVERIFY(!program.platform.hasEnded());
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
    clickAt(portal, portal.control(u"Command7").pixelRect().center());
    clickAt(portal, portal.control(u"Command7").pixelRect().center());
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(opener.opened, QList<QUrl>(2, QUrl(linkAddress(link))));
    QVERIFY(reportsOnScreen().isEmpty());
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

// A picture that does not decode is reported as error 481 naming it, never a crash: at start
// the program cannot go on without its start-up window; later, the handler that loads the
// window stops there and the program carries on. With the real picture back, all works again.
void tst_Faults::pictureThatDoesNotDecode_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("asset");
    QTest::newRow("portal window, at start") << "portal"
                                             << "portal.Command5.picture";
    QTest::newRow("splash window, at a new pass") << "splash"
                                                  << "splash.Image2.picture";
    QTest::newRow("about window, by the about button") << "about"
                                                       << "about.Image3.picture";
}

void tst_Faults::pictureThatDoesNotDecode()
{
    QFETCH(QString, window);
    QFETCH(QString, asset);
    swapPicture(window);
    WatchedProgram program;
    const auto lastError = [&program] { return program.platform.errors.back(); };

    if (window == u"portal") {
        QCOMPARE(program.windows.Run(), 1);
        QCOMPARE(program.platform.errors.size(), size_t(1));
        QCOMPARE(lastError().first, 481);
        QVERIFY(lastError().second.contains(asset));
        for (WindowId id : kAllWindows)
            QVERIFY(!program.windows.isLoaded(id));
        restorePictures();
        QVERIFY(program.portal().control(u"Command5").widget());
        return;
    }

    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    if (window == u"splash") {
        for (int tick = 0; tick < 6; ++tick)
            fire(portal, u"Timer5");
        QCOMPARE(program.platform.errors.size(), size_t(3)); // ticks 4, 5 and 6 each try
        QCOMPARE(lastError().first, 481);
        QVERIFY(lastError().second.contains(asset));
        QVERIFY(!program.windows.isLoaded(WindowId::Form1));
        // The tick stopped at the failure.
        QVERIFY(qAbs(portal.control(u"Label1").left() + 7.352f) < 0.001f);
        restorePictures();
        fire(portal, u"Timer5");
        QCOMPARE(portal.control(u"Label1").left(), 7380.0f);
        program.windows.Hide(WindowId::Frmkel);
        fire(*program.windows.find(WindowId::Form1), u"Timer4");
        QVERIFY(portal.isVisible());
    } else {
        clickAt(portal, portal.control(u"Command43").pixelRect().center());
        QCOMPARE(program.platform.errors.size(), size_t(1));
        QCOMPARE(lastError().first, 481);
        QVERIFY(lastError().second.contains(asset));
        QVERIFY(!program.windows.isLoaded(WindowId::Form2));
        QVERIFY(!portal.isVisible()); // its first step, hiding the portal window, was done
        restorePictures();
        program.windows.Show(WindowId::Frmkel);
        clickAt(portal, portal.control(u"Command43").pixelRect().center());
        QVERIFY(program.windows.find(WindowId::Form2)->isVisible());
    }
    QVERIFY(!program.platform.hasEnded());
    QVERIFY(program.platform.exitCodes.empty());
    QCOMPARE(program.platform.errors.size(), size_t(window == u"splash" ? 3 : 1));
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

// A close request unloads the window, whatever its state; the program ends only when nothing
// could show a window again. Afterwards no handler of the closed window runs, and a second
// request for it, still on its way, changes nothing.
void tst_Faults::closeRequest_data()
{
    QTest::addColumn<QString>("before"); // per window P, S, A: '-' not loaded, h hidden,
                                         // s shown, m shown minimised
    QTest::addColumn<int>("closed");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("after");

    const int portal = int(WindowId::Frmkel), splash = int(WindowId::Form1),
              about = int(WindowId::Form2);
    // clang-format off
    QTest::newRow("portal hidden, alone") << "h--" << portal << true << "---";
    QTest::newRow("portal shown, alone") << "s--" << portal << true << "---";
    QTest::newRow("portal minimised, alone") << "m--" << portal << true << "---";
    QTest::newRow("portal hidden, splash loaded") << "hh-" << portal << false << "-h-";
    QTest::newRow("portal shown, splash loaded") << "sh-" << portal << false << "-h-";
    QTest::newRow("portal minimised, splash loaded") << "mh-" << portal << false << "-h-";
    QTest::newRow("portal hidden, about shown") << "h-s" << portal << false << "--s";
    QTest::newRow("portal hidden, about minimised") << "h-m" << portal << false << "--m";
    QTest::newRow("portal shown, about hidden") << "s-h" << portal << true << "---";
    QTest::newRow("splash, portal hidden") << "hh-" << splash << false << "h--";
    QTest::newRow("splash, portal shown") << "sh-" << splash << false << "s--";
    QTest::newRow("splash, portal minimised") << "mh-" << splash << false << "m--";
    QTest::newRow("splash, about shown") << "hhs" << splash << false << "h-s";
    QTest::newRow("about shown, portal hidden") << "h-s" << about << false << "h--";
    QTest::newRow("about minimised, portal hidden") << "h-m" << about << false << "h--";
    QTest::newRow("about hidden, portal shown") << "s-h" << about << false << "s--";
    QTest::newRow("about shown, portal shown") << "s-s" << about << false << "s--";
    QTest::newRow("about shown, splash loaded") << "hhs" << about << false << "hh-";
    // clang-format on
}

void tst_Faults::closeRequest()
{
    QFETCH(QString, before);
    QFETCH(int, closed);
    QFETCH(bool, ends);
    QFETCH(QString, after);
    WatchedProgram program;
    const auto state = [&program](WindowId id) {
        const Form *form = program.windows.find(id);
        if (!form)
            return u'-';
        if (!form->isVisible())
            return u'h';
        return form->windowStateValue() == 1 ? u'm' : u's';
    };
    for (WindowId id : kAllWindows) {
        const QChar wanted = before[int(id)];
        if (wanted == u'-')
            continue;
        Form &form = program.windows.Get(id);
        if (wanted != u'h')
            program.windows.Show(id);
        if (wanted == u'm')
            form.setWindowStateValue(1);
    }
    for (WindowId id : kAllWindows)
        QCOMPARE(state(id), before[int(id)]);

    QPointer<Form> form = program.windows.find(WindowId(closed));
    if (form->windowHandle() && form->isVisible())
        form->windowHandle()->close(); // through the window system
    else
        form->close();
    QCOMPARE(program.platform.hasEnded(), ends);
    QCOMPARE(program.platform.exitCodes, ends ? std::vector<int>{0} : std::vector<int>{});
    QString left;
    for (WindowId id : kAllWindows)
        left += state(id);
    QCOMPARE(left, after);

    // The closed window is dead to events until it is gone.
    QVERIFY(form);
    QVERIFY(form->isShutDown());
    const QString name(form->spec().name);
    const qint64 ran = handlersRun(program, name);
    queueTicks(*form);
    form->close();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(handlersRun(program, name), ran);
    QCOMPARE(program.platform.hasEnded(), ends);
    settle();
    QVERIFY(!form);
    QVERIFY(program.strayCalls.isEmpty());

    // A portal window closed while the splash window is loaded comes back fresh at the
    // hand-over.
    if (WindowId(closed) == WindowId::Frmkel && !ends
        && program.windows.isLoaded(WindowId::Form1)) {
        fire(*program.windows.find(WindowId::Form1), u"Timer4");
        Form &portal = program.portal();
        QVERIFY(portal.isVisible());
        QCOMPARE(portal.caption(), QStringLiteral("KELORA 1.00"));
        QCOMPARE(portal.windowStateValue(), 0);
        QVERIFY(!program.windows.isLoaded(WindowId::Form1));
    }
}

// The close image ends the program at once, the splash window and its waiting ticks with it.
void tst_Faults::closeImageWhileSplashLoaded()
{
    WatchedProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    for (int tick = 0; tick < 4; ++tick)
        fire(portal, u"Timer5");
    QPointer<Form> splash = program.windows.find(WindowId::Form1);
    QVERIFY(splash);
    fire(*splash, u"Timer1");
    queueTicks(*splash);
    queueTicks(portal);
    QPointer<Form> guard(&portal);
    const qint64 ran = handlersRun(program, QStringLiteral("Form1"))
        + handlersRun(program, QStringLiteral("Frmkel"));

    clickAt(portal, portal.control(u"Image4").pixelRect().center());
    QCOMPARE(program.platform.exitCodes, std::vector<int>{0});
    QVERIFY(program.platform.hasEnded());
    for (WindowId id : kAllWindows)
        QVERIFY(!program.windows.isLoaded(id));
    settle();
    QCOMPARE(handlersRun(program, QStringLiteral("Form1"))
                 + handlersRun(program, QStringLiteral("Frmkel")),
             ran + 1); // the click itself
    QVERIFY(program.strayCalls.isEmpty());
    QVERIFY(!splash);
    QVERIFY(!guard);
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
    const qint64 ranSplash = handlersRun(program, QStringLiteral("Form1"));
    const qint64 ranPortal = handlersRun(program, QStringLiteral("Frmkel"));

    QTimer *handOver = splash->control(u"Timer4").timer();
    QTimerEvent tick(handOver->timerId());
    QCoreApplication::sendEvent(handOver, &tick);
    QVERIFY(!program.windows.isLoaded(WindowId::Form1));
    QVERIFY(portal.isVisible());
    if (destroyedFirst)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();

    QVERIFY(!splash);
    QCOMPARE(handlersRun(program, QStringLiteral("Form1")), ranSplash + 1); // the hand-over
    // Each queued portal tick arrives twice (the timer's and the direct call); Timer4 of the
    // portal has no handler.
    QCOMPARE(handlersRun(program, QStringLiteral("Frmkel")), ranPortal + 2 * 4);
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
