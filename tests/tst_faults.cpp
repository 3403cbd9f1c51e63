// SPDX-License-Identifier: GPL-3.0-or-later
// Faults the program must survive: no web browser on the system, the legacy Sinhala face
// absent and then present, a picture that does not decode, the splash window unloading itself
// while more of its ticks are queued, and a window that goes while a button is held. On an X
// server: windows going out of sight and back many times, and the hand-over while another
// program has the keyboard.
#include "exerciser_program.h"
#include "window_states.h"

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
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtEndian>

#include <limits>
#include <ranges>

#ifdef KELORA_TEST_XCB
#include <xcb/xcb.h>
#endif

using namespace kelora;

namespace {

// A figure of this process's /proc/self/status, in kB; -1 where there is none.
qint64 statusKb(QByteArrayView field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field) && line.size() > field.size() && line[field.size()] == ':')
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1StringView("xcb");
}

#ifdef KELORA_TEST_XCB
// Another program on the same X server: a window of a connection of its own.
class OtherProgram
{
public:
    OtherProgram() : m_connection(xcb_connect(nullptr, nullptr))
    {
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 1200, 900, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(m_connection, m_window);
        xcb_flush(m_connection);
    }
    ~OtherProgram() { xcb_disconnect(m_connection); }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    // The user goes to this program: its window comes on top and takes the keyboard.
    void comeForward()
    {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_connection, m_window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }

    bool hasKeyboard()
    {
        xcb_get_input_focus_reply_t *reply
            = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        const bool ours = reply && reply->focus == m_window;
        free(reply);
        return ours;
    }

    // Whether this program's window lies below `window`: where a window manager frames the
    // windows, their frames are compared.
    bool lowerThan(WId window)
    {
        const xcb_window_t mine = topLevel(m_window);
        const xcb_window_t theirs = topLevel(xcb_window_t(window));
        xcb_query_tree_reply_t *tree
            = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return false;
        const xcb_window_t *children = xcb_query_tree_children(tree); // bottom to top
        const int count = xcb_query_tree_children_length(tree);
        int minePlace = -1;
        int theirPlace = -1;
        for (int i = 0; i < count; ++i) {
            if (children[i] == mine)
                minePlace = i;
            if (children[i] == theirs)
                theirPlace = i;
        }
        free(tree);
        return minePlace >= 0 && theirPlace > minePlace;
    }

private:
    // The child of the root that holds `window`.
    xcb_window_t topLevel(xcb_window_t window)
    {
        for (;;) {
            xcb_query_tree_reply_t *tree
                = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr);
            if (!tree)
                return window;
            const xcb_window_t parent = tree->parent;
            free(tree);
            if (parent == m_root || parent == XCB_NONE)
                return window;
            window = parent;
        }
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    xcb_window_t m_window = 0;
};
#endif

// The real platform, which also records the errors it is asked to report and the end of the
// program, so that a test can count them; the end itself is left to the test.
class RecordingQtPlatform final : public Platform
{
public:
    bool startProgram(const LaunchRequest &request, QString *error) override
    {
        return m_real.startProgram(request, error);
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

// Takes the step that needs `window`, as the program does, and returns the program's exit
// status where the step ends it, else -1. The start needs the portal window (its event loop
// is left at once, with -1, once it runs); a tick of the credit line that restarts it needs
// the splash window; a press of the about button, the portal window brought back into sight
// first, needs the about window.
int takeStepThatNeeds(WatchedProgram &program, QStringView window)
{
    if (window == u"portal") {
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
        return program.windows.Run();
    }
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    if (window == u"splash")
        fire(portal, u"Timer5");
    else
        clickAt(portal, portal.control(u"Command43").pixelRect().center());
    return program.platform.hasEnded() ? program.platform.exitCodes.back() : -1;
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
    void windowGoesWhileButtonHeld_data();
    void windowGoesWhileButtonHeld();
    void splashUnloadsItselfWithTicksQueued_data();
    void splashUnloadsItselfWithTicksQueued();
    void outOfSightManyTimes();
    void handOverLeavesTheKeyboard_data();
    void handOverLeavesTheKeyboard();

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

// A picture that does not decode is reported as error 481 naming it, never a crash, and its
// window does not load; with the real picture back, the same step loads it, and the program
// goes on to the next hand-over as usual. At start the program cannot go on without its
// start-up window. Later it carries on: the credit line's tick that loads the splash window
// stops at the failure, and each later tick of a new pass tries again; the about button stops
// after its first step, hiding the portal window.
void tst_Faults::pictureThatDoesNotDecode_data()
{
    const float notLookedAt = std::numeric_limits<float>::quiet_NaN();
    QTest::addColumn<QString>("window");    // whose picture is broken, and so the step taken
    QTest::addColumn<QString>("picture");   // as the report names it
    QTest::addColumn<int>("steps");         // taken with the broken picture
    QTest::addColumn<int>("reports");       // one for each step that needed the window
    QTest::addColumn<int>("status");        // the program's after them, -1 while it goes on
    QTest::addColumn<QString>("failed");    // the windows' states after them
    QTest::addColumn<float>("line");        // where the credit line stands after them
    QTest::addColumn<QString>("recovered"); // after one more step, the real picture back
    QTest::addColumn<float>("lineRecovered");
    QTest::addColumn<QString>("handedOver"); // after the next hand-over, the portal window hidden
    // clang-format off
    QTest::newRow("portal") << "portal" << "portal.Command5.picture" << 1 << 1 << 1 << "---" << notLookedAt << "h--" << notLookedAt << "s--";
    QTest::newRow("splash") << "splash" << "splash.Image2.picture" << 6 << 3 << -1 << "s--" << -7.352f << "sh-" << 7380.0f << "s--";
    QTest::newRow("about") << "about" << "about.Image3.picture" << 1 << 1 << -1 << "h--" << notLookedAt << "h-s" << notLookedAt << "s-s";
    // clang-format on
}

void tst_Faults::pictureThatDoesNotDecode()
{
    QFETCH(QString, window);
    QFETCH(QString, picture);
    QFETCH(int, steps);
    QFETCH(int, reports);
    QFETCH(int, status);
    QFETCH(QString, failed);
    QFETCH(float, line);
    QFETCH(QString, recovered);
    QFETCH(float, lineRecovered);
    QFETCH(QString, handedOver);
    swapPicture(window);
    WatchedProgram program;
    for (int step = 1; step < steps; ++step)
        QCOMPARE(takeStepThatNeeds(program, window), -1);
    QCOMPARE(takeStepThatNeeds(program, window), status);
    QCOMPARE(program.platform.errors.size(), size_t(reports));
    for (const auto &[number, description] : program.platform.errors) {
        QCOMPARE(number, 481);
        QVERIFY2(description.contains(picture), qPrintable(description));
    }
    QCOMPARE(windowStates(program.windows), failed);
    if (!qIsNaN(line)) // the tick stopped at the failure
        QVERIFY(qAbs(program.portal().control(u"Label1").left() - line) < 0.001f);

    restorePictures();
    QCOMPARE(takeStepThatNeeds(program, window), -1);
    QCOMPARE(windowStates(program.windows), recovered);
    if (!qIsNaN(lineRecovered))
        QCOMPARE(program.portal().control(u"Label1").left(), lineRecovered);

    program.windows.Hide(WindowId::Frmkel);
    fire(program.windows.Get(WindowId::Form1), u"Timer4");
    QCOMPARE(windowStates(program.windows), handedOver);
    QVERIFY(!program.platform.hasEnded());
    QVERIFY(program.platform.exitCodes.empty());
    QCOMPARE(program.platform.errors.size(), size_t(reports));
    QVERIFY(program.strayCalls.isEmpty());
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
    // The hand-over brings the portal window into sight, where its clock runs its three ticks
    // (the emblem's hide and show, the readout); of the queued timer ticks only the credit
    // line's is live (the clock took the others', and Timer4 has no handler); the four direct
    // calls run once each.
    QCOMPARE(program.handlersRun(QStringLiteral("Frmkel")), ranPortal + 3 + 1 + 4);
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
        QTest::addRow("held on the close image, %s", how) << "Image4" << minimise;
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
    QVERIFY(program.platform.exitCodes.empty());
    QVERIFY(program.strayCalls.isEmpty());
}

// Each time a window goes out of sight it gives back its pixels; that must cost no memory of
// its own. Many round trips to the about window and back, each hiding one window and showing
// the other, leave the process's peak address space small, and every press of a link button
// afterwards starts the browser (a stand-in that notes each address), each in a new process.
void tst_Faults::outOfSightManyTimes()
{
    if (!onX11())
        QSKIP("the window system's own backing store is on an X server");
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\necho \"$1\" >> \"$(dirname \"$0\")/opened\"\n");
    opener.close();
    opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + qgetenv("PATH"));

    const qint64 peakBefore = statusKb("VmPeak");
    QVERIFY(peakBefore > 0);
    RecordingQtPlatform platform;
    WatchedProgram program(&platform);
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    QVERIFY(QTest::qWaitForWindowExposed(&portal));
    for (int round = 0; round < 25; ++round) {
        clickAt(portal, portal.control(u"Command43").pixelRect().center());
        Form &about = program.windows.Get(WindowId::Form2);
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTRY_VERIFY(!portal.isVisible());
        clickAt(about, about.control(u"Command1").pixelRect().center());
        QVERIFY(QTest::qWaitForWindowExposed(&portal));
        QTRY_VERIFY(!about.isVisible());
    }
    const qint64 peak = statusKb("VmPeak");
    const qint64 grown = peak - peakBefore;
    qInfo("peak address space %lld kB, %lld kB more than before the program loaded", peak, grown);
    // Loading the windows and their pictures takes a few hundred megabytes of address space; one
    // window out of sight took 16 GiB.
    QVERIFY2(grown < 1024 * 1024, qPrintable(QStringLiteral("the peak grew by %1 kB").arg(grown)));
#ifndef __SANITIZE_ADDRESS__
    // (The address sanitizer reserves terabytes of address space of its own.)
    QVERIFY2(peak < 2 * 1024 * 1024, qPrintable(QStringLiteral("peak %1 kB").arg(peak)));
#endif

    QStringList expected;
    for (const LinkEntry &link : kLinkCatalogue | std::views::take(6)) {
        clickAt(portal, portal.control(QString(link.controlName)).pixelRect().center());
        expected << linkAddress(link);
    }
    QCOMPARE(platform.errors.size(), size_t(0));
    expected.sort();
    // Each in a process of its own, so in any order.
    const auto opened = [&bin] {
        QFile file(bin.filePath(QStringLiteral("opened")));
        QStringList lines = file.open(QIODevice::ReadOnly)
            ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
            : QStringList();
        lines.sort();
        return lines;
    };
    QTRY_COMPARE_WITH_TIMEOUT(opened(), expected, 10000);
}

// The hand-over brings the portal window to the front. While another program has the keyboard
// it stays there; while the user is in the about window, the portal window takes it.
void tst_Faults::handOverLeavesTheKeyboard_data()
{
    QTest::addColumn<bool>("viaAbout"); // the portal window hidden, the about window shown
    QTest::addColumn<bool>("otherHasKeyboard");
    QTest::newRow("portal shown, another program has the keyboard") << false << true;
    QTest::newRow("about window shown, another program has the keyboard") << true << true;
    QTest::newRow("about window shown and has the keyboard") << true << false;
}

void tst_Faults::handOverLeavesTheKeyboard()
{
#ifndef KELORA_TEST_XCB
    QSKIP("built without the X client library");
#else
    QFETCH(bool, viaAbout);
    QFETCH(bool, otherHasKeyboard);
    if (!onX11())
        QSKIP("the keyboard of other programs is on an X server");
    OtherProgram other;
    TestProgram program;
    Form &portal = program.portal();
    // The first showing takes the keyboard.
    program.windows.Show(WindowId::Frmkel);
    QVERIFY(QTest::qWaitForWindowActive(&portal));
    if (viaAbout) {
        clickAt(portal, portal.control(u"Command43").pixelRect().center());
        QVERIFY(QTest::qWaitForWindowActive(&program.windows.Get(WindowId::Form2)));
        QTRY_VERIFY(!portal.isVisible());
    }
    if (otherHasKeyboard) {
        // A window manager may still be settling the window it has just shown, and give that
        // the keyboard back: the user goes to the other program until it keeps the keyboard.
        QTRY_VERIFY_WITH_TIMEOUT(
            (other.comeForward(), other.hasKeyboard() && !QApplication::activeWindow()), 10000);
        QTest::qWait(200);
        QVERIFY(other.hasKeyboard() && !QApplication::activeWindow());
    }

    program.windows.Get(WindowId::Form1);
    fire(*program.windows.find(WindowId::Form1), u"Timer4");
    QVERIFY(QTest::qWaitForWindowExposed(&portal));
    QTRY_VERIFY(other.lowerThan(portal.winId()));
    if (otherHasKeyboard) {
        QTest::qWait(300); // an activation would have come by now
        QVERIFY(other.hasKeyboard());
        QVERIFY(!QApplication::activeWindow());
    } else {
        QTRY_VERIFY(portal.isActiveWindow());
    }
#endif
}

QTEST_MAIN(tst_Faults)
#include "tst_faults.moc"
