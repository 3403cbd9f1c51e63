// SPDX-License-Identifier: GPL-3.0-or-later
// The window lifecycle: loading on first reference, showing, hiding, unloading, close
// requests, the navigation between the windows, the end of the program, and the failure to
// load the start-up window that ends it.
#include "exerciser_program.h"
#include "window_states.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace kelora;

Q_DECLARE_METATYPE(const kelora::WindowDefinition *)

class tst_WindowManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void loadsOnFirstReference();
    void hideAndShowKeepState();
    void aboutRoundTrips();
    void minimiseImage();
    void closeImageEndsWithWindowsLoaded();
    void closeRequest_data();
    void closeRequest();
    void unloadOwnWindowInsideHandler();
    void tabOrderAndKeyboard();
    void focusMarker_data();
    void focusMarker();
    void startupWindowFailureEndsProgram_data();
    void startupWindowFailureEndsProgram();
};

void tst_WindowManager::cleanup()
{
    // Windows given to deleteLater are destroyed before the next test builds its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_WindowManager::loadsOnFirstReference()
{
    TestProgram program;
    for (WindowId id : kAllWindows)
        QVERIFY(!program.windows.isLoaded(id));
    Form &portal = program.portal();
    QVERIFY(program.windows.isLoaded(WindowId::Frmkel));
    QVERIFY(!portal.isVisible());
    QCOMPARE(&program.windows.Get(WindowId::Frmkel), &portal); // one live window per id
    QVERIFY(!program.windows.isLoaded(WindowId::Form1));
    QVERIFY(!program.windows.isLoaded(WindowId::Form2));

    // Centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(qAbs(portal.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(portal.geometry().center().y() - screen.center().y()) <= 1);
}

void tst_WindowManager::hideAndShowKeepState()
{
    TestProgram program;
    Form &portal = program.portal();
    portal.control(u"Command5").setCaption(QStringLiteral("x"));
    program.windows.Show(WindowId::Frmkel);
    QVERIFY(portal.isVisible());
    program.windows.Hide(WindowId::Frmkel);
    QVERIFY(!portal.isVisible());
    program.windows.Hide(WindowId::Frmkel);
    QVERIFY(!portal.isVisible());
    QVERIFY(portal.control(u"Timer5").timer()->isActive()); // the credit line runs hidden
    program.windows.Show(WindowId::Frmkel);
    QCOMPARE(portal.control(u"Command5").caption(), QStringLiteral("x"));

    // Unloading the last window ends the program; the call itself returns as usual, and
    // nothing loads after the end.
    program.windows.Unload(WindowId::Frmkel);
    QVERIFY(!program.windows.isLoaded(WindowId::Frmkel));
    QCOMPARE(program.platform.exitCodes, std::vector<int>{0});
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, program.windows.Get(WindowId::Frmkel));
    QVERIFY(!program.windows.isLoaded(WindowId::Frmkel));
}

void tst_WindowManager::aboutRoundTrips()
{
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    clickAt(portal, portal.control(u"Command43").pixelRect().center());
    QVERIFY(!portal.isVisible());
    QVERIFY(program.windows.isLoaded(WindowId::Form2));
    Form &about = program.windows.Get(WindowId::Form2);
    QVERIFY(about.isVisible());
    QCOMPARE(about.size(), QSize(462, 291));
    QCOMPARE(about.windowType(), Qt::Tool); // no task bar button
    QCOMPARE(about.caption(), QStringLiteral("ABOUT KELORA"));
    const QPoint place = about.pos();

    for (int trip = 0; trip < 3; ++trip) {
        clickAt(about, about.control(u"Command1").pixelRect().center());
        QVERIFY(!about.isVisible());
        QVERIFY(portal.isVisible());
        QVERIFY(portal.control(u"Timer5").timer()->isActive());
        clickAt(portal, portal.control(u"Command43").pixelRect().center());
        QCOMPARE(&program.windows.Get(WindowId::Form2), &about); // never loaded again
        QVERIFY(about.isVisible());
        QCOMPARE(about.pos(), place);
    }
    QVERIFY(program.platform.started.isEmpty());
    QVERIFY(program.platform.errors.empty());
}

void tst_WindowManager::minimiseImage()
{
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    clickAt(portal, portal.control(u"Image6").pixelRect().center());
    QVERIFY(portal.isVisible());
    QCOMPARE(portal.caption(), QStringLiteral("Kelora 2.00"));
    QCOMPARE(portal.windowStateValue(), 1);

    // A round trip through the about window keeps the caption; a fresh load restores it.
    clickAt(portal, portal.control(u"Command43").pixelRect().center());
    Form &about = program.windows.Get(WindowId::Form2);
    clickAt(about, about.control(u"Command1").pixelRect().center());
    QCOMPARE(portal.caption(), QStringLiteral("Kelora 2.00"));
    program.windows.Unload(WindowId::Frmkel);
    QCOMPARE(program.portal().caption(), QStringLiteral("KELORA 1.00"));
    QCOMPARE(program.portal().windowStateValue(), 0);
}

// The close image ends the program at once, whatever else is loaded: the about window, and the
// splash window with ticks of its own and of the portal window waiting. No handler of the ended
// program runs, and every window goes.
void tst_WindowManager::closeImageEndsWithWindowsLoaded()
{
    WatchedProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    for (int tick = 0; tick < 4; ++tick)
        fire(portal, u"Timer5"); // the credit line's new pass loads the splash window
    QPointer<Form> splash = program.windows.find(WindowId::Form1);
    QVERIFY(splash);
    QPointer<Form> about = &program.windows.Get(WindowId::Form2);
    QVERIFY(!about->isVisible());
    fire(*splash, u"Timer1");
    queueTicks(*splash);
    queueTicks(portal);
    QPointer<Form> guard(&portal);
    const auto handlersRun = [&program] {
        return program.handlersRun(QStringLiteral("Frmkel"))
            + program.handlersRun(QStringLiteral("Form1"))
            + program.handlersRun(QStringLiteral("Form2"));
    };
    const qint64 ran = handlersRun();

    clickAt(portal, portal.control(u"Image4").pixelRect().center());
    QCOMPARE(program.platform.exitCodes, std::vector<int>{0});
    QVERIFY(program.platform.hasEnded());
    for (WindowId id : kAllWindows)
        QVERIFY(!program.windows.isLoaded(id));
    runPostedEvents();
    QCOMPARE(handlersRun(), ran + 1); // the click itself
    QVERIFY(program.strayCalls.isEmpty());
    QVERIFY(!splash);
    QVERIFY(!about);
    QVERIFY(!guard);
}

// A close request unloads the window, whatever its state; the program ends only when nothing
// could show a window again. Afterwards no handler of the closed window runs, a second request
// for it, still on its way, changes nothing, and a splash window still loaded hands over to a
// portal window as designed, a fresh one if the portal window was the one closed.
void tst_WindowManager::closeRequest_data()
{
    QTest::addColumn<QString>("before"); // the windows' states, as window_states.h writes them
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

void tst_WindowManager::closeRequest()
{
    QFETCH(QString, before);
    QFETCH(int, closed);
    QFETCH(bool, ends);
    QFETCH(QString, after);
    WatchedProgram program;
    arrangeWindows(program.windows, before);
    QCOMPARE(windowStates(program.windows), before);

    // Ticks of the window wait in the queue when the request comes; they are taken only after
    // it, while the closed window still exists.
    QPointer<Form> form = program.windows.find(WindowId(closed));
    const QString name(form->spec().name);
    queueTicks(*form);
    const qint64 ran = program.handlersRun(name);
    if (form->windowHandle() && form->isVisible())
        form->windowHandle()->close(); // through the window system
    else
        form->close();
    QCOMPARE(program.platform.hasEnded(), ends);
    QCOMPARE(program.platform.exitCodes, ends ? std::vector<int>{0} : std::vector<int>{});
    QCOMPARE(windowStates(program.windows), after);

    // The closed window is dead to events until it is gone.
    QVERIFY(form);
    QVERIFY(form->isShutDown());
    form->close();
    QCOMPARE(windowStates(program.windows), after);
    runPostedEvents();
    QCOMPARE(program.handlersRun(name), ran);
    QCOMPARE(program.platform.hasEnded(), ends);
    QVERIFY(!form);
    QVERIFY(program.strayCalls.isEmpty());

    // The hand-over shows the portal window, fresh where it was closed (its caption and state
    // as designed, though it was minimised before).
    if (program.windows.isLoaded(WindowId::Form1)) {
        fire(*program.windows.find(WindowId::Form1), u"Timer4");
        Form &portal = program.portal();
        QVERIFY(portal.isVisible());
        QCOMPARE(portal.caption(), QStringLiteral("KELORA 1.00"));
        QCOMPARE(portal.windowStateValue(), 0);
        QVERIFY(!program.windows.isLoaded(WindowId::Form1));
    }
}

void tst_WindowManager::unloadOwnWindowInsideHandler()
{
    TestProgram program;
    Form &portal = program.portal();
    Form &splash = program.windows.Get(WindowId::Form1);
    QPointer<Form> guard(&splash);
    QVERIFY(!splash.isVisible());

    fire(splash, u"Timer4"); // the hand-over unloads its own window
    QVERIFY(portal.isVisible());
    QVERIFY(!program.windows.isLoaded(WindowId::Form1));
    QVERIFY(guard); // still alive until the event is over, but dead to events
    const float width = splash.control(u"Picture2").width();
    fire(splash, u"Timer1");
    QCOMPARE(splash.control(u"Picture2").width(), width);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);

    // The next reference loads a fresh one.
    Form &again = program.windows.Get(WindowId::Form1);
    QCOMPARE(again.control(u"Picture2").width(), 1215.0f);
}

// A focused button shows its focus marker from the first paint on, however it got the focus:
// from the window's first showing or from a click, before any key has been pressed.
void tst_WindowManager::focusMarker_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("click");
    QTest::newRow("portal, first showing") << int(WindowId::Frmkel) << "silumina" << false;
    QTest::newRow("about, first showing") << int(WindowId::Form2) << "Command1" << false;
    QTest::newRow("portal, clicked") << int(WindowId::Frmkel) << "Command5" << true;
}

void tst_WindowManager::focusMarker()
{
    QFETCH(int, window);
    QFETCH(QString, button);
    QFETCH(bool, click);
    TestProgram program;
    Form &form = program.windows.Get(WindowId(window));
    program.windows.Show(WindowId(window));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWidget *widget = form.control(button).widget();
    if (click)
        clickAt(form, form.control(button).pixelRect().center());
    QCOMPARE(QApplication::focusWidget(), widget);
    const QImage focused = widget->grab().toImage();
    widget->clearFocus();
    QVERIFY(!widget->hasFocus());
    const QImage unfocused = widget->grab().toImage();
    QCOMPARE(focused.size(), unfocused.size());
    QVERIFY(focused != unfocused);
}

void tst_WindowManager::tabOrderAndKeyboard()
{
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    portal.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&portal));
    QCOMPARE(QApplication::focusWidget(), portal.control(u"silumina").widget());

    const QStringList order{"lankadeepa", "lakbima", "rivira", "siyatha", "Command3"};
    for (const QString &name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), portal.control(name).widget());
    }
    // From tab index 28 the order skips the two readout labels (29, 30).
    portal.control(u"Command9").widget()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), portal.control(u"Command19").widget());

    // The about window takes the focus on its button; back on the portal window the focus
    // returns to the button that had it.
    portal.control(u"Command43").widget()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    Form &about = program.windows.Get(WindowId::Form2);
    about.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QCOMPARE(QApplication::focusWidget(), about.control(u"Command1").widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!about.isVisible());
    portal.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&portal));
    QCOMPARE(QApplication::focusWidget(), portal.control(u"Command43").widget());
}

// Only a failure to load the start-up window ends the program: a picture that cannot be
// decoded, or a handler bound to a control the description does not have (a misspelt name
// would otherwise leave an event silently unhandled).
void tst_WindowManager::startupWindowFailureEndsProgram_data()
{
    static const ControlSpec kImage[] = {
        {.name = QLatin1StringView("Image1"),
         .controlId = 1,
         .kind = ControlKind::Image,
         .width = 15,
         .height = 15,
         .picture = QLatin1StringView("no.such.picture")},
    };
    static const ControlSpec kTimer[] = {
        {.name = QLatin1StringView("Timer1"), .controlId = 1, .interval = 100},
    };
    static const Binding kMisspelt[] = {
        {.control = QLatin1StringView("Timer1"), .event = Event::Timer, .handler = nullptr},
        {.control = QLatin1StringView("Tmer1"), .event = Event::Timer, .handler = nullptr},
    };
    static const WindowSpec kBrokenPicture{.name = QLatin1StringView("Broken"),
                                           .clientWidth = 150,
                                           .clientHeight = 150,
                                           .children = kImage};
    static const WindowSpec kTimerWindow{.name = QLatin1StringView("Broken"),
                                         .clientWidth = 150,
                                         .clientHeight = 150,
                                         .children = kTimer};
    static const WindowDefinition kPicture{.id = WindowId::Frmkel, .spec = kBrokenPicture};
    static const WindowDefinition kBinding{
        .id = WindowId::Frmkel, .spec = kTimerWindow, .bindings = kMisspelt};

    QTest::addColumn<const WindowDefinition *>("definition");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("names");
    QTest::newRow("picture that cannot be decoded") << &kPicture << 481 << "no.such.picture";
    QTest::newRow("handler bound to a misspelt control") << &kBinding << 730 << "'Tmer1'";
}

void tst_WindowManager::startupWindowFailureEndsProgram()
{
    QFETCH(const WindowDefinition *, definition);
    QFETCH(int, error);
    QFETCH(QString, names);
    TestPlatform platform;
    WindowManager windows(platform, {definition, definition, definition});
    QCOMPARE(windows.Run(), 1);
    QCOMPARE(platform.errors.size(), size_t(1));
    QCOMPARE(platform.errors[0].first, error);
    QVERIFY2(platform.errors[0].second.contains(names), qPrintable(platform.errors[0].second));
    QVERIFY(!windows.isLoaded(WindowId::Frmkel));
}

QTEST_MAIN(tst_WindowManager)
#include "tst_window_manager.moc"
