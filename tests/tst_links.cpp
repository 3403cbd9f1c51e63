// SPDX-License-Identifier: GPL-3.0-or-later
// Pressing and hovering the link buttons: one launch per press, by pointer or keyboard, and
// the hover captions that pointer moves set and clear.
#include "testsupport.h"

#include "portal/link_catalogue.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

using namespace kelora;

namespace {

// A pointer path over the portal window, as steps: "move X", "press X", "drag X" (move with
// the primary button held), "release X", where X is a control name or a point "x,y".
void walk(Form &portal, const QStringList &steps)
{
    // Qt sends nothing for a move to where the pointer already is, so every path starts from
    // the same bare corner, where nothing is captioned yet.
    QTest::mouseMove(&portal, QPoint(2, 682));
    QWidget *grabber = nullptr; // the widget that holds the pointer while the button is down
    for (const QString &step : steps) {
        const QString verb = step.section(u' ', 0, 0);
        const QPoint pos = pointOf(portal, step.section(u' ', 1));
        QWidget *under = portal.childAt(pos) ? portal.childAt(pos) : &portal;
        QWidget *target = grabber ? grabber : under;
        const QPoint local = target->mapFrom(&portal, pos);
        if (verb == QLatin1String("move")) {
            QTest::mouseMove(target, local);
        } else if (verb == QLatin1String("press")) {
            QTest::mousePress(target, Qt::LeftButton, {}, local);
            grabber = target;
        } else if (verb == QLatin1String("drag")) {
            QMouseEvent event(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        } else if (verb == QLatin1String("release")) {
            QTest::mouseRelease(target, Qt::LeftButton, {}, local);
            grabber = nullptr;
        }
    }
}

QStringList captioned(Form &portal)
{
    QStringList names;
    for (Control &control : portal.controls()) {
        if (!control.caption().isEmpty() && control.kind() == ControlKind::PictureButton) {
            names << QString(control.name());
            // A caption is only ever its own hover text, exactly as stored.
            const LinkEntry *entry = findLink(control.name());
            if (!entry || control.caption() != QString(entry->hoverText))
                names << QStringLiteral("(wrong caption)");
        }
    }
    names.sort();
    return names;
}

} // namespace

class tst_Links : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void everyButtonLaunchesItsCommandLine();
    void pressByKeyboard();
    void hoverPaths_data();
    void hoverPaths();
    void pressLeavesCaptions();
    void captionsSurviveHideAndShow();
};

void tst_Links::everyButtonLaunchesItsCommandLine()
{
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    int buttons = 0;
    for (Control &control : portal.controls()) {
        if (control.kind() != ControlKind::PictureButton
            || control.name() == QLatin1String("Command43"))
            continue;
        ++buttons;
        program.platform.started.clear();
        program.platform.addresses.clear();
        clickAt(portal, control.pixelRect().center());
        clickAt(portal, control.pixelRect().center()); // every press starts its own
        const LinkEntry *entry = findLink(control.name());
        QVERIFY(entry);
        QCOMPARE(program.platform.started, QStringList(2, linkCommandLine(*entry)));
        // The address a browser is given is the one its command line names.
        QCOMPARE(program.platform.addresses, QList<QUrl>(2, QUrl(linkAddress(*entry))));
    }
    QCOMPARE(buttons, 46);
    QVERIFY(program.platform.errors.empty());
    QVERIFY(portal.isVisible());
}

// The activation keys press the focused link button as the pointer does: Space, Return and
// the keypad's Enter each start one launch.
void tst_Links::pressByKeyboard()
{
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    QWidget *button = portal.control(u"Command22").widget();
    button->setFocus();
    const LinkEntry &entry = *findLink(u"Command22");
    const QString commandLine = linkCommandLine(entry);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(program.platform.started, QStringList{commandLine});
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter);
    QCOMPARE(program.platform.started, QStringList(3, commandLine));
    QCOMPARE(program.platform.addresses, QList<QUrl>(3, QUrl(linkAddress(entry))));
    QVERIFY(program.platform.errors.empty());
}

void tst_Links::hoverPaths_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("captioned");
    QTest::newRow("nothing at start") << QStringList{} << QStringList{};
    QTest::newRow("one button") << QStringList{"move Command5"} << QStringList{"Command5"};
    QTest::newRow("twice over one button")
        << QStringList{"move Command5", "move Command5"} << QStringList{"Command5"};
    QTest::newRow("straight onto a neighbour")
        << QStringList{"move Command15", "move Command13"} << QStringList{"Command13", "Command15"};
    QTest::newRow("then the bare sky")
        << QStringList{"move Command15", "move Command13", "move 700,150"} << QStringList{};
    QTest::newRow("a panel shape clears")
        << QStringList{"move Command30", "move 28,600"} << QStringList{};
    QTest::newRow("the centre oval clears")
        << QStringList{"move silumina", "move 250,450"} << QStringList{};
    QTest::newRow("a label keeps")
        << QStringList{"move Command42", "move Label3"} << QStringList{"Command42"};
    QTest::newRow("an image keeps") << QStringList{"move lankadeepa", "move Image2", "move Image5"}
                                    << QStringList{"lankadeepa"};
    QTest::newRow("the about button never") << QStringList{"move Command43"} << QStringList{};
    QTest::newRow("a held button keeps the moves")
        << QStringList{"move Command9", "press Command9", "drag 700,150", "drag 250,450"}
        << QStringList{"Command9"};
    QTest::newRow("released off the button, then moved")
        << QStringList{"move Command9", "press Command9", "drag 700,150", "release 700,150",
                       "move 700,151"}
        << QStringList{};
    QTest::newRow("held on a label, moves belong to it")
        << QStringList{"move Command2", "press Label1", "drag 700,150", "release 700,150"}
        << QStringList{"Command2"};
    QTest::newRow("held on the bare window, moves clear")
        << QStringList{"press 700,150", "move Command2", "drag 701,150"} << QStringList{};
}

void tst_Links::hoverPaths()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, captioned);
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    QVERIFY(QTest::qWaitForWindowExposed(&portal));
    walk(portal, steps);
    QCOMPARE(::captioned(portal), captioned);
    QVERIFY(portal.control(u"Command43").caption().isEmpty());
}

void tst_Links::pressLeavesCaptions()
{
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    walk(portal, {"move Command14", "move Command2"});
    clickAt(portal, portal.control(u"Command14").pixelRect().center());
    QCOMPARE(portal.control(u"Command14").caption(), QStringLiteral("N+f.da,h ")); // its space kept
    QCOMPARE(portal.control(u"Command2").caption(), QStringLiteral("1919"));
}

void tst_Links::captionsSurviveHideAndShow()
{
    TestProgram program;
    Form &portal = program.portal();
    program.windows.Show(WindowId::Frmkel);
    walk(portal, {"move Command12"});
    program.windows.Hide(WindowId::Frmkel);
    for (const char16_t *timer : {u"Timer1", u"Timer2", u"Timer3", u"Timer5"})
        fire(portal, timer);
    program.windows.Show(WindowId::Frmkel);
    QCOMPARE(::captioned(portal), QStringList{"Command12"});
    QCOMPARE(portal.control(u"Command12").caption(), QString::fromLatin1("\xFAYaj fldaIh"));

    // A fresh load starts with every caption empty (the about window keeps the program on).
    program.windows.Get(WindowId::Form2);
    program.windows.Unload(WindowId::Frmkel);
    QCOMPARE(::captioned(program.portal()), QStringList{});
}

QTEST_MAIN(tst_Links)
#include "tst_links.moc"
