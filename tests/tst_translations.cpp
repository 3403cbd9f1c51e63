// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in the user's language, as a screen reader and the error boxes give
// them. CTest runs this program once per language under that language's locale (C, si_LK and
// ta_LK), each run selecting its own row; it loads the translation the way the program does.
#include "testsupport.h"

#include "app/qt_platform.h"
#include "app/translation.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>

using namespace kelora;

namespace {

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Whether a text holds a letter of the given Unicode block.
bool hasLetterIn(const QString &text, char16_t first, char16_t last)
{
    return std::any_of(text.begin(), text.end(), [&](QChar c) {
        return c.unicode() >= first && c.unicode() <= last && c.isLetter();
    });
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void language_data();
    void language();

private:
    QTranslator m_translation;
    bool m_loaded = false;
};

void tst_Translations::initTestCase()
{
    m_loaded = loadTranslation(m_translation, QLocale::system());
    if (m_loaded)
        QCoreApplication::installTranslator(&m_translation);
}

void tst_Translations::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_Translations::language_data()
{
    QTest::addColumn<int>("locale");      // QLocale::Language of the run
    QTest::addColumn<bool>("translated"); // whether a translation is loaded
    QTest::addColumn<int>("first");       // the block every name has a letter of
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("lankadeepa"); // the button that opens the Dinamina site
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("minimise");
    QTest::addColumn<QString>("back"); // the about window's button
    QTest::addColumn<QString>("noBrowser");
    QTest::addColumn<QString>("boxTitle");
    QTest::addColumn<QString>("ok"); // the box's button

    // clang-format off
    QTest::newRow("C") << int(QLocale::C) << false << int('A') << int('z')
                       << "Dinamina newspaper" << "Close Kelora" << "Minimise Kelora"
                       << "Back to Kelora"
                       << "no web browser could be started" << "Kelora" << "OK";
    QTest::newRow("si") << int(QLocale::Sinhala) << true << 0x0D80 << 0x0DFF
                        << "දිනමිණ පුවත්පත" << "කෙලෝරා වසන්න" << "කෙලෝරා අවම කරන්න"
                        << "කෙලෝරා වෙත ආපසු" << "කිසිදු වෙබ් බ්‍රවුසරයක් ආරම්භ කළ නොහැකි විය" << "කෙලෝරා" << "හරි";
    QTest::newRow("ta") << int(QLocale::Tamil) << true << 0x0B80 << 0x0BFF
                        << "தினமின செய்தித்தாள்" << "கெலோராவை மூடு" << "கெலோராவைச் சிறிதாக்கு"
                        << "கெலோராவுக்குத் திரும்பு"
                        << "எந்த இணைய உலாவியையும் தொடங்க முடியவில்லை" << "கெலோரா" << "சரி";
    // clang-format on
}

void tst_Translations::language()
{
    QFETCH(int, locale);
    QFETCH(bool, translated);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, lankadeepa);
    QFETCH(QString, close);
    QFETCH(QString, minimise);
    QFETCH(QString, back);
    QFETCH(QString, noBrowser);
    QFETCH(QString, boxTitle);
    QFETCH(QString, ok);
    // CTest chooses the row that fits the run's locale; the others do not apply.
    if (QLocale::system().language() != QLocale::Language(locale))
        QSKIP("another language's run");
    QCOMPARE(m_loaded, translated);

    TestProgram program;
    Form &portal = program.portal();
    QCOMPARE(accessibleName(portal.control(u"lankadeepa").widget()), lankadeepa);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&portal);
    QStringList names;
    for (int i = 0; i < window->childCount(); ++i)
        names.append(window->child(i)->text(QAccessible::Name));
    QVERIFY2(names.contains(close), qPrintable(names.join(u", ")));
    QVERIFY2(names.contains(minimise), qPrintable(names.join(u", ")));
    Form &about = program.windows.Get(WindowId::Form2);
    QCOMPARE(accessibleName(about.control(u"Command1").widget()), back);

    // Every name a screen reader finds is in the language's own script.
    for (Control &control : portal.controls()) {
        if (control.kind() != ControlKind::PictureButton)
            continue;
        const QString name = accessibleName(control.widget());
        QVERIFY2(hasLetterIn(name, char16_t(first), char16_t(last)),
                 qPrintable(QStringLiteral("%1: %2").arg(control.name(), name)));
    }

    // The part of an error report that is ours: the offscreen platform opens no browser.
    QtPlatform platform;
    QString error;
    const LaunchRequest request{.commandLine = QStringLiteral("Explorer http://www.dinamina.lk/"),
                                .address = QUrl(QStringLiteral("http://www.dinamina.lk/"))};
    QVERIFY(!platform.startProgram(request, &error));
    QCOMPARE(error, noBrowser);

    // The report's box: its title and button are ours, its text the error's own.
    platform.reportError(RuntimeError(ErrorNumber::FileNotFound, error));
    QMessageBox *box = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<QMessageBox *>(widget); found && found->isVisible())
            box = found;
    }
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), boxTitle);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->buttons().first()->text(), ok);
    QCOMPARE(box->text(), QStringLiteral("Run-time error '53':\n\n") + noBrowser);
    box->close();
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
