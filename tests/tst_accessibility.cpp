// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds through Qt's accessibility interfaces: a name for every picture
// button, the address of every link button, and the title strip's close and minimise images
// as buttons it can press.
#include "testsupport.h"

#include "portal/link_catalogue.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSet>
#include <QTest>

using namespace kelora;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// The child of a window's interface that bears a name, or null.
QAccessibleInterface *childNamed(QAccessibleInterface *window, const QString &name)
{
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        if (child && child->text(QAccessible::Name) == name)
            return child;
    }
    return nullptr;
}

void press(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class tst_Accessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void buttonNames_data();
    void buttonNames();
    void everyPictureButtonNamed_data();
    void everyPictureButtonNamed();
    void linkButtonsDescribeTheirAddress();
    void pressingLinkButtonOpensIt();
    void titleStripImages_data();
    void titleStripImages();
    void minimiseAction();
    void closeAction();
    void imagesOfAnUnloadedWindow();
    void labelsReadTheirCaptions();
};

void tst_Accessibility::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A name says what a button opens, which its control name often does not.
void tst_Accessibility::buttonNames_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    const int portal = int(WindowId::Frmkel), about = int(WindowId::Form2);
    QTest::newRow("Lankadeepa site behind Command7") << portal << "Command7"
                                                     << "Lankadeepa newspaper";
    QTest::newRow("lankadeepa opens the Dinamina site") << portal << "lankadeepa"
                                                        << "Dinamina newspaper";
    QTest::newRow("rivira opens the Divaina site") << portal << "rivira"
                                                   << "Divaina newspaper";
    QTest::newRow("siyatha opens the Silumina site") << portal << "siyatha"
                                                     << "Silumina newspaper";
    QTest::newRow("silumina opens the Vidusara site") << portal << "silumina"
                                                      << "Vidusara newspaper";
    QTest::newRow("gazette on the Dinamina site") << portal << "Command11"
                                                  << "Government Gazette in the Dinamina newspaper";
    QTest::newRow("science II, same page as science I") << portal << "Command33"
                                                        << "O/L Science II (2009)";
    QTest::newRow("science I") << portal << "Command37"
                               << "O/L Science I (2009)";
    QTest::newRow("about button") << portal << "Command43"
                                  << "About Kelora";
    QTest::newRow("about window's way back") << about << "Command1"
                                             << "Back to Kelora";
}

void tst_Accessibility::buttonNames()
{
    QFETCH(int, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    TestProgram program;
    Form &form = program.windows.Get(WindowId(window));
    QAccessibleInterface *button = accessible(form.control(control).widget());
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), name);
    // The window lists the button among its children under that name.
    QCOMPARE(childNamed(accessible(&form), name), button);
}

// Every picture button a window shows has a name of its own, so none is read out as a bare
// "button" and no two sound alike.
void tst_Accessibility::everyPictureButtonNamed_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("buttons");
    QTest::newRow("portal") << int(WindowId::Frmkel) << 47;
    QTest::newRow("about") << int(WindowId::Form2) << 1;
}

void tst_Accessibility::everyPictureButtonNamed()
{
    QFETCH(int, window);
    QFETCH(int, buttons);
    TestProgram program;
    Form &form = program.windows.Get(WindowId(window));
    QSet<QString> names;
    int count = 0;
    for (Control &control : form.controls()) {
        if (control.kind() != ControlKind::PictureButton)
            continue;
        ++count;
        const QString name = accessible(control.widget())->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(QString(control.name())));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
    QCOMPARE(count, buttons);
}

void tst_Accessibility::linkButtonsDescribeTheirAddress()
{
    TestProgram program;
    Form &portal = program.portal();
    for (const LinkEntry &link : linkCatalogue()) {
        QAccessibleInterface *button
            = accessible(portal.control(QString(link.controlName)).widget());
        QCOMPARE(button->text(QAccessible::Description), linkAddress(link));
    }
    // The one address without a path ends with its host.
    QCOMPARE(accessible(portal.control(u"Command22").widget())->text(QAccessible::Description),
             QStringLiteral("http://www.maduraonline.com"));
}

// A screen reader's press goes the way of a click.
void tst_Accessibility::pressingLinkButtonOpensIt()
{
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    press(accessible(portal.control(u"lankadeepa").widget()));
    const LinkEntry &link = *findLink(u"lankadeepa");
    QTRY_COMPARE(program.platform.started, QStringList{linkCommandLine(link)});
    QCOMPARE(program.platform.addresses, QList<QUrl>{QUrl(linkAddress(link))});
}

// The close and minimise images are buttons where they lie, named by the window, the close
// image's last column cut off by the window's edge.
void tst_Accessibility::titleStripImages_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect"); // client pixels
    QTest::newRow("close image") << "Image4"
                                 << "Close Kelora" << QRect(952, 0, 34, 32);
    QTest::newRow("minimise image") << "Image6"
                                    << "Minimise Kelora" << QRect(912, 0, 35, 32);
}

void tst_Accessibility::titleStripImages()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    TestProgram program;
    Form &portal = program.portal();
    QAccessibleInterface *window = accessible(&portal);
    QCOMPARE(window->role(), QAccessible::Window);

    QAccessibleInterface *image = childNamed(window, name);
    QVERIFY(image);
    QCOMPARE(image, accessible(portal.control(control).widget()));
    QCOMPARE(image->role(), QAccessible::Button);
    QVERIFY(!image->text(QAccessible::Description).isEmpty());
    QCOMPARE(image->parent(), window);
    QCOMPARE(window->child(window->indexOfChild(image)), image);
    // Not in the tab order: the keyboard path is the link buttons' alone.
    QVERIFY(!image->state().focusable);

    // Hidden with its window.
    QVERIFY(image->state().invisible);
    QVERIFY(image->rect().isEmpty());

    program.windows.Show(WindowId::Frmkel);
    QVERIFY(!image->state().invisible);
    const QRect onScreen(portal.mapToGlobal(rect.topLeft()), rect.size());
    QCOMPARE(image->rect(), onScreen);
    QCOMPARE(window->childAt(onScreen.center().x(), onScreen.center().y()), image);
    QVERIFY(program.platform.started.isEmpty()); // looking presses nothing
}

void tst_Accessibility::minimiseAction()
{
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    QAccessibleInterface *window = accessible(&portal);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("KELORA 1.00"));
    press(childNamed(window, QStringLiteral("Minimise Kelora")));
    QTRY_COMPARE(portal.windowStateValue(), 1);
    QVERIFY(portal.isVisible());
    // Minimised, the window is still read by its task bar caption.
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Kelora 2.00"));
    QVERIFY(program.platform.exitCodes.empty());
}

void tst_Accessibility::closeAction()
{
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    program.windows.Get(WindowId::Form2);
    press(childNamed(accessible(&portal), QStringLiteral("Close Kelora")));
    QTRY_COMPARE(program.platform.exitCodes, std::vector<int>{0});
    for (WindowId id : kAllWindows)
        QVERIFY(!program.windows.isLoaded(id));
}

// A screen reader may still hold an image's interface when its window goes: the image is no
// longer on the screen, a press of it does nothing, and the interface goes with the window.
void tst_Accessibility::imagesOfAnUnloadedWindow()
{
    TestProgram program;
    QPointer<Form> portal = &program.portal();
    program.windows.Show(WindowId::Form2); // keeps the program alive without the portal
    program.windows.Show(WindowId::Frmkel);
    QAccessibleInterface *image = childNamed(accessible(portal), QStringLiteral("Close Kelora"));
    QVERIFY(image);
    const QAccessible::Id id = QAccessible::uniqueId(image);

    program.windows.Unload(WindowId::Frmkel);
    QVERIFY(portal); // destroyed once the running event is over
    QVERIFY(image->state().invisible);
    QVERIFY(image->rect().isEmpty());
    image->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QTRY_VERIFY(!portal);
    QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
    QVERIFY(program.platform.exitCodes.empty());
    QVERIFY(program.windows.isLoaded(WindowId::Form2));
}

// The date, the time and the credit line are static text named by what they show, and the
// name follows the caption.
void tst_Accessibility::labelsReadTheirCaptions()
{
    TestProgram program;
    program.platform.clock = QDateTime(QDate(2026, 12, 13), QTime(7, 38, 22));
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    QAccessibleInterface *window = accessible(&portal);
    QAccessibleInterface *credit = childNamed(window, QStringLiteral("Created by - Orvek"));
    QVERIFY(credit);
    QCOMPARE(credit->role(), QAccessible::StaticText);
    QVERIFY(!credit->state().invisible);
    QCOMPARE(credit->rect().size(), portal.control(u"Label1").pixelRect().size());

    fire(portal, u"Timer1");
    QAccessibleInterface *date = childNamed(window, QStringLiteral("13 Dec 2026"));
    QAccessibleInterface *time = childNamed(window, QStringLiteral("07:38:22"));
    QVERIFY(date && time);
    QCOMPARE(time->role(), QAccessible::StaticText);
    program.platform.clock = program.platform.clock.addSecs(1);
    fire(portal, u"Timer1");
    QCOMPARE(time->text(QAccessible::Name), QStringLiteral("07:38:23"));
    QCOMPARE(childNamed(window, QStringLiteral("07:38:23")), time);
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
