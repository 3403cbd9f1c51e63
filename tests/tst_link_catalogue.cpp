// Tests of the link catalogue: command lines, addresses and hover texts of the 46 link buttons.
#include "portal/link_catalogue.h"

#include <QSet>
#include <QUrl>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_LinkCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsTheCommandLine_data();
    void startsTheCommandLine();
    void holdsTheButtonsInOrder();
    void sharesCommandLines_data();
    void sharesCommandLines();
    void endsCommand22WithItsHost();
    void usesTheCommandWords();
    void holdsTheHoverTexts_data();
    void holdsTheHoverTexts();
    void givesEveryButtonOneHoverText();
    void findsNoOtherControl_data();
    void findsNoOtherControl();
    void buildsValidAddresses();
};

namespace {

struct HoverText
{
    QString text;
    QString nonAscii; // in order of appearance
    qsizetype length;
    QStringList buttons;
};

// The 24 distinct captions, built from Latin-1 bytes as the legacy face receives them.
const QList<HoverText> &hoverTexts()
{
    // clang-format off
    static const QList<HoverText> table = {
        {.text = QString::fromLatin1("mqj;am;"), .nonAscii = {}, .length = 7, .buttons = {u"Command1"_s, u"Command3"_s, u"Command4"_s, u"Command6"_s, u"Command7"_s, u"Command8"_s, u"lakbima"_s, u"lankadeepa"_s, u"rivira"_s, u"silumina"_s, u"siyatha"_s}},
        {.text = QString::fromLatin1("\xFAoHdj"), .nonAscii = u"\u00FA"_s, .length = 5, .buttons = {u"Command13"_s, u"Command28"_s, u"Command33"_s, u"Command37"_s}},
        {.text = QString::fromLatin1(".Ks;h"), .nonAscii = {}, .length = 5, .buttons = {u"Command18"_s, u"Command34"_s, u"Command36"_s}},
        {.text = QString::fromLatin1("nqoaO O\xBEuh"), .nonAscii = u"\u00BE"_s, .length = 10, .buttons = {u"Command26"_s, u"Command41"_s, u"Command42"_s}},
        {.text = QString::fromLatin1("mqj;a"), .nonAscii = {}, .length = 5, .buttons = {u"Command9"_s, u"Command10"_s}},
        {.text = QString::fromLatin1("\xFAYaj fldaIh"), .nonAscii = u"\u00FA"_s, .length = 11, .buttons = {u"Command12"_s, u"Command24"_s}},
        {.text = QString::fromLatin1("bx.%Sis"), .nonAscii = {}, .length = 7, .buttons = {u"Command17"_s, u"Command25"_s}},
        {.text = QString::fromLatin1("isxy,"), .nonAscii = {}, .length = 5, .buttons = {u"Command21"_s, u"Command35"_s}},
        {.text = QString::fromLatin1("Y\xECO fldaIh"), .nonAscii = u"\u00EC"_s, .length = 10, .buttons = {u"Command5"_s, u"Command22"_s}},
        {.text = QString::fromLatin1(".ei\xDC m;%h"), .nonAscii = u"\u00DC"_s, .length = 9, .buttons = {u"Command11"_s}},
        {.text = QString::fromLatin1("pl% f,aLK"), .nonAscii = {}, .length = 9, .buttons = {u"Command19"_s}},
        {.text = QString::fromLatin1("N+f.da,h "), .nonAscii = {}, .length = 9, .buttons = {u"Command14"_s}},
        {.text = QString::fromLatin1("fj\xEC wv\xFAh"), .nonAscii = u"\u00EC\u00FA"_s, .length = 8, .buttons = {u"Command15"_s}},
        {.text = QString::fromLatin1("1919"), .nonAscii = {}, .length = 4, .buttons = {u"Command2"_s}},
        {.text = QString::fromLatin1("\xFAoHdj .Ks;h"), .nonAscii = u"\u00FA"_s, .length = 11, .buttons = {u"Command20"_s}},
        {.text = QString::fromLatin1("idudkH oekqu"), .nonAscii = {}, .length = 12, .buttons = {u"Command23"_s}},
        {.text = QString::fromLatin1("ffjoH Wmfoia"), .nonAscii = {}, .length = 12, .buttons = {u"Command27"_s}},
        {.text = QString::fromLatin1("cd;sl wOHdmk wdh;kh"), .nonAscii = {}, .length = 19, .buttons = {u"Command29"_s}},
        {.text = QString::fromLatin1("f,dajev i.rdj"), .nonAscii = {}, .length = 13, .buttons = {u"Command30"_s}},
        {.text = QString::fromLatin1("isrs;a u,aou"), .nonAscii = {}, .length = 12, .buttons = {u"Command31"_s}},
        {.text = QString::fromLatin1("iqNdIs;h"), .nonAscii = {}, .length = 8, .buttons = {u"Command32"_s}},
        {.text = QString::fromLatin1("lDIs l\xBEuh"), .nonAscii = u"\u00BE"_s, .length = 9, .buttons = {u"Command38"_s}},
        {.text = QString::fromLatin1("\xF5Nd. m%;sM,"), .nonAscii = u"\u00F5"_s, .length = 11, .buttons = {u"Command39"_s}},
        {.text = QString::fromLatin1("isxy, idys;H"), .nonAscii = {}, .length = 12, .buttons = {u"Command40"_s}},
    };
    // clang-format on
    return table;
}

QString nonAsciiOf(QStringView text)
{
    QString result;
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            result += c;
    }
    return result;
}

} // namespace

void tst_LinkCatalogue::startsTheCommandLine_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("commandLine");

    const std::pair<const char *, const char *> rows[] = {
        {"Command1", "Explorer http://www.rivira.lk/"},
        {"Command2", "Explorer http://www.gic.gov.lk/"},
        {"Command3", "Explorer http://www.lakehouse.lk/budusarana/"},
        {"Command4", "Explorer http://www.irudina.lk/"},
        {"Command5", "Explorer http://www.kapruka.com/dictionary/EnglishToSinhala.jsp/"},
        {"Command6", "Explorer http://www.wijeya.lk/"},
        {"Command7", "Explorer http://www.lankadeepa.lk/"},
        {"Command8", "Explorer http://www.kelora.lk/"},
        {"Command9", "Explorer http://www.newsfirst.lk/"},
        {"Command10", "Explorer http://www.adaderana.lk/sinhala/"},
        {"Command11", "Explorer http://www.dinamina.lk/"},
        {"Command12", "Explorer http://www.britannica.com/"},
        {"Command13", "Explorer http://kids.discovery.com/"},
        {"Command14", "Explorer http://www.nationalgeographic.com/kids/"},
        {"Command15", "Explorer http://www.schoolnet.lk/"},
        {"Command17", "Explorer http://www.1-language.com/"},
        {"Command18", "Explorer http://www.webmath.com/"},
        {"Command19", "Explorer http://www.pubad.gov.lk/"},
        {"Command20", "Explorer http://www.skoool.lk/"},
        {"Command21", "explorer http://www.ketapathpawura.lk/"},
        {"Command22", "Explorer http://www.maduraonline.com"},
        {"Command23", "Explorer http://www.danuma.lk/"},
        {"Command24", "Explorer http://si.wikipedia.org/"},
        {"Command25", "Explorer http://www.starfall.com/"},
        {"Command26", "Explorer http://www.jathakakatha.org/newhome/"},
        {"Command27", "Explorer http://www.wedananasala.lk/sinhala/"},
        {"Command28", "Explorer http://www.vidunena.lk/"},
        {"Command29", "Explorer http://www.nie.lk/"},
        {"Command30", "Explorer http://www.vsoft.lk/lowedasangarawa.php"},
        {"Command31", "Explorer http://www.vsoft.lk/sirithmaldama.php"},
        {"Command32", "Explorer http://www.vsoft.lk/subhasithaya.php"},
        {"Command33", "Explorer http://www.vsoft.lk/olsciencs1.php"},
        {"Command34", "Explorer http://www.vsoft.lk/olmaths1.php"},
        {"Command35", "Explorer http://www.vsoft.lk/kid/"},
        {"Command36", "Explorer http://www.vsoft.lk/olmaths2.php"},
        {"Command37", "Explorer http://www.vsoft.lk/olsciencs1.php"},
        {"Command38", "Explorer http://www.agridept.gov.lk/sinhala/index.php"},
        {"Command39", "Explorer http://www.doenets.lk/exam/"},
        {"Command40", "Explorer http://www.martinwickramasinghe.info/sinhala/index.htm"},
        {"Command41", "Explorer http://www.tipitaka.org/sinh/"},
        {"Command42", "Explorer http://www.apedahampasala.lk/"},
        {"lakbima", "Explorer http://www.lakbima.lk/"},
        {"lankadeepa", "Explorer http://www.dinamina.lk/"},
        {"rivira", "Explorer http://www.divaina.com/"},
        {"silumina", "Explorer http://www.vidusara.com/"},
        {"siyatha", "Explorer http://www.silumina.lk/"},
    };
    for (const auto &[control, commandLine] : rows)
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(commandLine);
}

void tst_LinkCatalogue::startsTheCommandLine()
{
    QFETCH(QString, control);
    QFETCH(QString, commandLine);

    const kelora::LinkEntry *entry = kelora::findLink(control);
    QVERIFY(entry);
    QCOMPARE(QString(entry->controlName), control);
    QCOMPARE(kelora::linkCommandLine(*entry), commandLine);
}

void tst_LinkCatalogue::holdsTheButtonsInOrder()
{
    const QStringList expected = {
        u"Command1"_s,  u"Command2"_s,  u"Command3"_s,   u"Command4"_s,  u"Command5"_s,
        u"Command6"_s,  u"Command7"_s,  u"Command8"_s,   u"Command9"_s,  u"Command10"_s,
        u"Command11"_s, u"Command12"_s, u"Command13"_s,  u"Command14"_s, u"Command15"_s,
        u"Command17"_s, u"Command18"_s, u"Command19"_s,  u"Command20"_s, u"Command21"_s,
        u"Command22"_s, u"Command23"_s, u"Command24"_s,  u"Command25"_s, u"Command26"_s,
        u"Command27"_s, u"Command28"_s, u"Command29"_s,  u"Command30"_s, u"Command31"_s,
        u"Command32"_s, u"Command33"_s, u"Command34"_s,  u"Command35"_s, u"Command36"_s,
        u"Command37"_s, u"Command38"_s, u"Command39"_s,  u"Command40"_s, u"Command41"_s,
        u"Command42"_s, u"lakbima"_s,   u"lankadeepa"_s, u"rivira"_s,    u"silumina"_s,
        u"siyatha"_s,
    };
    QStringList names;
    for (const kelora::LinkEntry &entry : kelora::linkCatalogue())
        names << QString(entry.controlName);
    QCOMPARE(names, expected);
}

void tst_LinkCatalogue::sharesCommandLines_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("gazette button and Dinamina masthead") << u"Command11"_s << u"lankadeepa"_s;
    QTest::newRow("O/L Science II and O/L Science I") << u"Command33"_s << u"Command37"_s;
}

// Only the two known pairs share a command line; every other address is opened by one button.
void tst_LinkCatalogue::sharesCommandLines()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    const kelora::LinkEntry *a = kelora::findLink(first);
    const kelora::LinkEntry *b = kelora::findLink(second);
    QVERIFY(a && b);
    QCOMPARE(kelora::linkCommandLine(*a), kelora::linkCommandLine(*b));

    for (const kelora::LinkEntry &entry : kelora::linkCatalogue()) {
        if (entry.controlName == first || entry.controlName == second)
            continue;
        QVERIFY2(kelora::linkCommandLine(entry) != kelora::linkCommandLine(*a),
                 qPrintable(QString(entry.controlName)));
    }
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

void tst_LinkCatalogue::usesTheCommandWords()
{
    int lowerCase = 0;
    for (const kelora::LinkEntry &entry : kelora::linkCatalogue()) {
        const QString commandLine = kelora::linkCommandLine(entry);
        if (entry.controlName == "Command21"_L1) {
            QVERIFY2(commandLine.startsWith("explorer http://"_L1), qPrintable(commandLine));
            ++lowerCase;
        } else {
            QVERIFY2(commandLine.startsWith("Explorer http://"_L1), qPrintable(commandLine));
        }
        QCOMPARE(commandLine.count(u' '), 1);
    }
    QCOMPARE(lowerCase, 1);
}

void tst_LinkCatalogue::holdsTheHoverTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("nonAscii");
    QTest::addColumn<qsizetype>("length");

    for (const HoverText &row : hoverTexts()) {
        for (const QString &button : row.buttons) {
            QTest::addRow("%s", qPrintable(button))
                << button << row.text << row.nonAscii << row.length;
        }
    }
}

void tst_LinkCatalogue::holdsTheHoverTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, nonAscii);
    QFETCH(qsizetype, length);

    const kelora::LinkEntry *entry = kelora::findLink(control);
    QVERIFY(entry);
    const QString hover = entry->hoverText;
    QCOMPARE(hover, text);
    QCOMPARE(hover.size(), length);
    QCOMPARE(nonAsciiOf(hover), nonAscii);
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

void tst_LinkCatalogue::buildsValidAddresses()
{
    for (const kelora::LinkEntry &entry : kelora::linkCatalogue()) {
        const QString address = kelora::linkAddress(entry);
        const QUrl url(address, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(address + u": "_s + url.errorString()));
        QCOMPARE(url.scheme(), u"http"_s);
        QVERIFY2(!url.host().isEmpty(), qPrintable(address));
        QCOMPARE(url.host(), QString(entry.host));
        QCOMPARE(url.toString(), address);
    }
}

QTEST_MAIN(tst_LinkCatalogue)
#include "tst_link_catalogue.moc"
