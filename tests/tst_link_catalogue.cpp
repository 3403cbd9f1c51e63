// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the link catalogue: what the 46 rows must be (the buttons they serve, the paths, the
// command words, the hover texts) and what every row's address must be like (a well-formed
// host, an http address, only the paired buttons sharing a command line).
#include "portal/link_catalogue.h"
#include "portal/portal_spec.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_LinkCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesTheLinkButtons();
    void holdsThePaths();
    void endsCommand22WithItsHost();
    void buildsTheCommandLines();
    void handsOnTheAddressAsWritten_data();
    void handsOnTheAddressAsWritten();
    void hostsAreWellFormed();
    void sharesOnlyThePairedCommandLines();
    void sharesHostsOnlyWithinOneSite();
    void opensTheNewspaperOnTheFace_data();
    void opensTheNewspaperOnTheFace();
    void holdsTheHoverTexts_data();
    void holdsTheHoverTexts();
    void givesEveryButtonOneHoverText();
    void findsNoOtherControl_data();
    void findsNoOtherControl();
};

namespace {

struct HoverText
{
    QString text;
    QStringList buttons;
};

// The 24 distinct captions. The letters above ASCII are written as \u escapes, which take
// exactly four digits, so no letter after one can be swallowed into it.
const QList<HoverText> &hoverTexts()
{
    // clang-format off
    static const QList<HoverText> table = {
        {.text = u"mqj;am;"_s, .buttons = {u"Command1"_s, u"Command3"_s, u"Command4"_s, u"Command6"_s, u"Command7"_s, u"Command8"_s, u"lakbima"_s, u"lankadeepa"_s, u"rivira"_s, u"silumina"_s, u"siyatha"_s}},
        {.text = u"\u00FAoHdj"_s, .buttons = {u"Command13"_s, u"Command28"_s, u"Command33"_s, u"Command37"_s}},
        {.text = u".Ks;h"_s, .buttons = {u"Command18"_s, u"Command34"_s, u"Command36"_s}},
        {.text = u"nqoaO O\u00BEuh"_s, .buttons = {u"Command26"_s, u"Command41"_s, u"Command42"_s}},
        {.text = u"mqj;a"_s, .buttons = {u"Command9"_s, u"Command10"_s}},
        {.text = u"\u00FAYaj fldaIh"_s, .buttons = {u"Command12"_s, u"Command24"_s}},
        {.text = u"bx.%Sis"_s, .buttons = {u"Command17"_s, u"Command25"_s}},
        {.text = u"isxy,"_s, .buttons = {u"Command21"_s, u"Command35"_s}},
        {.text = u"Y\u00ECO fldaIh"_s, .buttons = {u"Command5"_s, u"Command22"_s}},
        {.text = u".ei\u00DC m;%h"_s, .buttons = {u"Command11"_s}},
        {.text = u"pl% f,aLK"_s, .buttons = {u"Command19"_s}},
        {.text = u"N+f.da,h "_s, .buttons = {u"Command14"_s}},
        {.text = u"fj\u00EC wv\u00FAh"_s, .buttons = {u"Command15"_s}},
        {.text = u"1919"_s, .buttons = {u"Command2"_s}},
        {.text = u"\u00FAoHdj .Ks;h"_s, .buttons = {u"Command20"_s}},
        {.text = u"idudkH oekqu"_s, .buttons = {u"Command23"_s}},
        {.text = u"ffjoH Wmfoia"_s, .buttons = {u"Command27"_s}},
        {.text = u"cd;sl wOHdmk wdh;kh"_s, .buttons = {u"Command29"_s}},
        {.text = u"f,dajev i.rdj"_s, .buttons = {u"Command30"_s}},
        {.text = u"isrs;a u,aou"_s, .buttons = {u"Command31"_s}},
        {.text = u"iqNdIs;h"_s, .buttons = {u"Command32"_s}},
        {.text = u"lDIs l\u00BEuh"_s, .buttons = {u"Command38"_s}},
        {.text = u"\u00F5Nd. m%;sM,"_s, .buttons = {u"Command39"_s}},
        {.text = u"isxy, idys;H"_s, .buttons = {u"Command40"_s}},
    };
    // clang-format on
    return table;
}

// The rows whose `key` is shared with another row, as groups of control names in catalogue
// order, the groups ordered by their first row.
template<typename Key> QList<QStringList> sharedBy(Key key)
{
    QMap<QString, QStringList> groups;
    QStringList firsts; // the keys in order of their first row
    for (const kelora::LinkEntry &entry : kelora::linkCatalogue()) {
        const QString value = key(entry);
        if (!groups.contains(value))
            firsts << value;
        groups[value] << QString(entry.controlName);
    }
    QList<QStringList> shared;
    for (const QString &value : firsts) {
        if (groups[value].size() > 1)
            shared << groups[value];
    }
    return shared;
}

} // namespace

// The rows are the portal window's link buttons, each once, in order of control name: the
// numbered buttons (there is no Command16) and then the five newspaper buttons.
void tst_LinkCatalogue::namesTheLinkButtons()
{
    QStringList expected;
    for (int number = 1; number <= 42; ++number) {
        if (number != 16)
            expected << u"Command%1"_s.arg(number);
    }
    expected << u"lakbima"_s << u"lankadeepa"_s << u"rivira"_s << u"silumina"_s << u"siyatha"_s;

    QStringList names;
    for (const kelora::LinkEntry &entry : kelora::linkCatalogue()) {
        names << QString(entry.controlName);
        QCOMPARE(kelora::findLink(entry.controlName), &entry);
    }
    QCOMPARE(names, expected);

    // Every picture button of the portal window but the about button is a link button.
    QStringList buttons;
    for (const kelora::ControlSpec &control : kelora::portalSpec().children) {
        if (control.kind == kelora::ControlKind::PictureButton && control.name != "Command43"_L1)
            buttons << QString(control.name);
    }
    buttons.sort();
    names.sort();
    QCOMPARE(buttons, names);
}

// The paths are the sites' own pages, exactly as stored; every row not listed opens its
// site's root.
void tst_LinkCatalogue::holdsThePaths()
{
    // clang-format off
    static const QMap<QString, QString> kPaths = {
        {u"Command3"_s, u"/budusarana/"_s},
        {u"Command5"_s, u"/dictionary/EnglishToSinhala.jsp/"_s},
        {u"Command10"_s, u"/sinhala/"_s},
        {u"Command14"_s, u"/kids/"_s},
        {u"Command22"_s, u""_s},
        {u"Command26"_s, u"/newhome/"_s},
        {u"Command27"_s, u"/sinhala/"_s},
        {u"Command30"_s, u"/lowedasangarawa.php"_s},
        {u"Command31"_s, u"/sirithmaldama.php"_s},
        {u"Command32"_s, u"/subhasithaya.php"_s},
        {u"Command33"_s, u"/olsciencs1.php"_s},
        {u"Command34"_s, u"/olmaths1.php"_s},
        {u"Command35"_s, u"/kid/"_s},
        {u"Command36"_s, u"/olmaths2.php"_s},
        {u"Command37"_s, u"/olsciencs1.php"_s},
        {u"Command38"_s, u"/sinhala/index.php"_s},
        {u"Command39"_s, u"/exam/"_s},
        {u"Command40"_s, u"/sinhala/index.htm"_s},
        {u"Command41"_s, u"/sinh/"_s},
    };
    // clang-format on
    int listed = 0;
    for (const kelora::LinkEntry &entry : kelora::linkCatalogue()) {
        const QString name(entry.controlName);
        listed += kPaths.contains(name);
        QVERIFY2(QString(entry.path) == kPaths.value(name, u"/"_s), qPrintable(name));
    }
    QCOMPARE(listed, kPaths.size());
}

void tst_LinkCatalogue::endsCommand22WithItsHost()
{
    const kelora::LinkEntry *entry = kelora::findLink(u"Command22");
    QVERIFY(entry);
    QVERIFY(entry->path.isEmpty());
    QVERIFY(!entry->host.isEmpty());
    const QString commandLine = kelora::linkCommandLine(*entry);
    QVERIFY2(commandLine.endsWith(entry->host), qPrintable(commandLine));
    QVERIFY(!commandLine.endsWith(u'/'));
}

// A command line is the command word, one space and the address: nothing before, between or
// after. The word is "Explorer", but for Command21, whose word is in lower case. The address is
// an http URL on the row's host with the row's path, which reads back unchanged: no port, user,
// query or fragment, and nothing a parser would have to mend.
void tst_LinkCatalogue::buildsTheCommandLines()
{
    int lowerCase = 0;
    for (const kelora::LinkEntry &entry : kelora::linkCatalogue()) {
        const QString commandLine = kelora::linkCommandLine(entry);
        const QString name(entry.controlName);
        QCOMPARE(commandLine.count(u' '), 1);
        const QString word = commandLine.section(u' ', 0, 0);
        const QString address = commandLine.section(u' ', 1);
        if (name == "Command21"_L1) {
            QCOMPARE(word, u"explorer"_s);
            ++lowerCase;
        } else {
            QVERIFY2(word == "Explorer"_L1, qPrintable(name));
        }
        QCOMPARE(address, kelora::linkAddress(entry));

        QVERIFY2(address.startsWith("http://"_L1), qPrintable(address));
        const QUrl url(address, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(address + u": "_s + url.errorString()));
        QCOMPARE(url.scheme(), u"http"_s);
        QCOMPARE(url.host(), QString(entry.host));
        QCOMPARE(url.path(), QString(entry.path));
        QCOMPARE(url.port(), -1);
        QVERIFY2(url.userInfo().isEmpty() && !url.hasQuery() && !url.hasFragment(),
                 qPrintable(address));
        QCOMPARE(url.toString(), address);
        // The address a browser is handed is that same address.
        QCOMPARE(kelora::linkUrl(entry), url);
        QCOMPARE(kelora::linkUrl(entry).toString(), address);
    }
    QCOMPARE(lowerCase, 1);
}

// A row whose path holds a query, a fragment or an escape opens the address its command line
// names, not one with the "?", "#" or "%" escaped into the path; one that is no well-formed
// address gives no URL, so that its launch fails rather than opens another address.
void tst_LinkCatalogue::handsOnTheAddressAsWritten_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("a query") << u"/index.php?id=7&lang=si"_s << true;
    QTest::newRow("a query with an escaped space") << u"/find?q=lanka%20news"_s << true;
    QTest::newRow("an escaped percent sign") << u"/50%25/"_s << true;
    QTest::newRow("an escaped question mark in the path") << u"/what%3F/"_s << true;
    QTest::newRow("a fragment") << u"/sinhala/#top"_s << true;
    QTest::newRow("a lone percent sign") << u"/50%off/"_s << false;
    QTest::newRow("a space") << u"/two words/"_s << false;
}

void tst_LinkCatalogue::handsOnTheAddressAsWritten()
{
    QFETCH(QString, path);
    QFETCH(bool, wellFormed);
    const QByteArray pathCodes = path.toLatin1();
    const kelora::LinkEntry entry{.controlName = "Command1"_L1,
                                  .commandWord = "Explorer"_L1,
                                  .host = "www.rivira.lk"_L1,
                                  .path = QLatin1StringView(pathCodes),
                                  .hoverText = "mqj;am;"_L1};
    const QUrl url = kelora::linkUrl(entry);
    QCOMPARE(url.isValid(), wellFormed);
    if (wellFormed)
        QCOMPARE(QString::fromLatin1(url.toEncoded()), kelora::linkAddress(entry));
}

// A host is a DNS name in lower case: dot-separated labels of letters, digits and hyphens,
// none starting or ending with a hyphen, under a top-level domain of letters.
void tst_LinkCatalogue::hostsAreWellFormed()
{
    static const QRegularExpression kLabel(u"^[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?$"_s);
    static const QRegularExpression kTopLevel(u"^[a-z]{2,63}$"_s);
    for (const kelora::LinkEntry &entry : kelora::linkCatalogue()) {
        const QString host(entry.host);
        QVERIFY2(host.size() <= 253, qPrintable(host));
        const QStringList labels = host.split(u'.');
        QVERIFY2(labels.size() >= 2, qPrintable(host));
        for (const QString &label : labels)
            QVERIFY2(kLabel.match(label).hasMatch(), qPrintable(host));
        QVERIFY2(kTopLevel.match(labels.last()).hasMatch(), qPrintable(host));
    }
}

// Two pairs of buttons open the very same address; every other command line is one button's.
void tst_LinkCatalogue::sharesOnlyThePairedCommandLines()
{
    const QList<QStringList> expected = {
        {u"Command11"_s, u"lankadeepa"_s}, // the gazette title and the Dinamina masthead
        {u"Command33"_s, u"Command37"_s},  // O/L Science II and O/L Science I
    };
    const QList<QStringList> shared
        = sharedBy([](const kelora::LinkEntry &entry) { return kelora::linkCommandLine(entry); });
    QCOMPARE(shared, expected);
}

// The VSoft pages are one site, and Command11 opens the Dinamina site as lankadeepa does; every
// other button opens a site of its own.
void tst_LinkCatalogue::sharesHostsOnlyWithinOneSite()
{
    QStringList vsoft;
    for (int number = 30; number <= 37; ++number)
        vsoft << u"Command%1"_s.arg(number);
    const QList<QStringList> expected = {{u"Command11"_s, u"lankadeepa"_s}, vsoft};
    const QList<QStringList> shared
        = sharedBy([](const kelora::LinkEntry &entry) { return QString(entry.host); });
    QCOMPARE(shared, expected);
}

// A newspaper button's name is no guide to its site: it opens the paper on its face.
void tst_LinkCatalogue::opensTheNewspaperOnTheFace_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("paper"); // a word of the paper's host name

    QTest::newRow("lankadeepa opens Dinamina") << u"lankadeepa"_s << u"dinamina"_s;
    QTest::newRow("rivira opens Divaina") << u"rivira"_s << u"divaina"_s;
    QTest::newRow("siyatha opens Silumina") << u"siyatha"_s << u"silumina"_s;
    QTest::newRow("silumina opens Vidusara") << u"silumina"_s << u"vidusara"_s;
    QTest::newRow("Command7 opens Lankadeepa") << u"Command7"_s << u"lankadeepa"_s;
    QTest::newRow("Command1 opens Rivira") << u"Command1"_s << u"rivira"_s;
    QTest::newRow("Command11, the gazette title, opens Dinamina")
        << u"Command11"_s << u"dinamina"_s;
}

void tst_LinkCatalogue::opensTheNewspaperOnTheFace()
{
    QFETCH(QString, control);
    QFETCH(QString, paper);

    const kelora::LinkEntry *entry = kelora::findLink(control);
    QVERIFY(entry);
    const QStringList labels = QString(entry->host).split(u'.');
    QVERIFY2(labels.contains(paper), qPrintable(QString(entry->host)));
}

void tst_LinkCatalogue::holdsTheHoverTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    for (const HoverText &row : hoverTexts()) {
        for (const QString &button : row.buttons)
            QTest::addRow("%s", qPrintable(button)) << button << row.text;
    }
}

void tst_LinkCatalogue::holdsTheHoverTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, text);

    const kelora::LinkEntry *entry = kelora::findLink(control);
    QVERIFY(entry);
    QCOMPARE(QString(entry->hoverText), text);
}

void tst_LinkCatalogue::givesEveryButtonOneHoverText()
{
    QSet<QString> texts;
    QStringList buttons;
    for (const HoverText &row : hoverTexts()) {
        texts.insert(row.text);
        buttons << row.buttons;
    }
    QCOMPARE(texts.size(), 24);
    QCOMPARE(buttons.size(), 46);
    for (const kelora::LinkEntry &entry : kelora::linkCatalogue())
        QCOMPARE(buttons.count(QString(entry.controlName)), 1);
}

void tst_LinkCatalogue::findsNoOtherControl_data()
{
    QTest::addColumn<QString>("control");

    QTest::newRow("the about button") << u"Command43"_s;
    QTest::newRow("the missing number 16") << u"Command16"_s;
    QTest::newRow("a label") << u"Label1"_s;
    QTest::newRow("an image") << u"Image4"_s;
    QTest::newRow("the portal window") << u"Frmkel"_s;
    QTest::newRow("another case") << u"command1"_s;
    QTest::newRow("a name with a prefix in the catalogue") << u"Command"_s;
    QTest::newRow("empty") << QString();
}

void tst_LinkCatalogue::findsNoOtherControl()
{
    QFETCH(QString, control);

    QCOMPARE(kelora::findLink(control), nullptr);
}

QTEST_MAIN(tst_LinkCatalogue)
#include "tst_link_catalogue.moc"
