// Tests of the display conversion of legacy Sinhala font codes to Unicode Sinhala.
#include "portal/legacy_sinhala.h"
#include "portal/link_catalogue.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_LegacySinhala : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsEveryCaption_data();
    void convertsEveryCaption();
    void appliesTheRules_data();
    void appliesTheRules();
    void leavesNoSignWithoutItsLetter();
};

// The expected words are written code point by code point, so that every ZWJ and every
// two-part vowel sign (ෝ is one code point, not ෙ + ා + ්) is checked.
void tst_LegacySinhala::convertsEveryCaption_data()
{
    QTest::addColumn<QString>("legacy");
    QTest::addColumn<QString>("unicode");

    // පුවත්පත
    QTest::newRow("newspaper") << u"mqj;am;"_s << u"\u0DB4\u0DD4\u0DC0\u0DAD\u0DCA\u0DB4\u0DAD"_s;
    // විද්‍යාව
    QTest::newRow("science") << u"\u00FAoHdj"_s
                             << u"\u0DC0\u0DD2\u0DAF\u0DCA\u200D\u0DBA\u0DCF\u0DC0"_s;
    // ගණිතය
    QTest::newRow("mathematics") << u".Ks;h"_s << u"\u0D9C\u0DAB\u0DD2\u0DAD\u0DBA"_s;
    // බුද්ධ ධර්‍මය
    QTest::newRow("Buddha Dharma")
        << u"nqoaO O\u00BEuh"_s
        << u"\u0DB6\u0DD4\u0DAF\u0DCA\u0DB0 \u0DB0\u0DBB\u0DCA\u200D\u0DB8\u0DBA"_s;
    // පුවත්
    QTest::newRow("news") << u"mqj;a"_s << u"\u0DB4\u0DD4\u0DC0\u0DAD\u0DCA"_s;
    // විශ්ව කෝෂය
    QTest::newRow("encyclopaedia")
        << u"\u00FAYaj fldaIh"_s << u"\u0DC0\u0DD2\u0DC1\u0DCA\u0DC0 \u0D9A\u0DDD\u0DC2\u0DBA"_s;
    // ඉංග්‍රීසි
    QTest::newRow("English") << u"bx.%Sis"_s
                             << u"\u0D89\u0D82\u0D9C\u0DCA\u200D\u0DBB\u0DD3\u0DC3\u0DD2"_s;
    // සිංහල
    QTest::newRow("Sinhala") << u"isxy,"_s << u"\u0DC3\u0DD2\u0D82\u0DC4\u0DBD"_s;
    // ශබ්ධ කෝෂය
    QTest::newRow("dictionary") << u"Y\u00ECO fldaIh"_s
                                << u"\u0DC1\u0DB6\u0DCA\u0DB0 \u0D9A\u0DDD\u0DC2\u0DBA"_s;
    // ගැසට් පත්‍රය
    QTest::newRow("gazette")
        << u".ei\u00DC m;%h"_s
        << u"\u0D9C\u0DD0\u0DC3\u0DA7\u0DCA \u0DB4\u0DAD\u0DCA\u200D\u0DBB\u0DBA"_s;
    // චක්‍ර ලේඛණ
    QTest::newRow("circulars") << u"pl% f,aLK"_s
                               << u"\u0DA0\u0D9A\u0DCA\u200D\u0DBB \u0DBD\u0DDA\u0D9B\u0DAB"_s;
    // භූගෝලය, and the trailing space
    QTest::newRow("geography") << u"N+f.da,h "_s << u"\u0DB7\u0DD6\u0D9C\u0DDD\u0DBD\u0DBA "_s;
    // වෙබ් අඩවිය
    QTest::newRow("website") << u"fj\u00EC wv\u00FAh"_s
                             << u"\u0DC0\u0DD9\u0DB6\u0DCA \u0D85\u0DA9\u0DC0\u0DD2\u0DBA"_s;
    QTest::newRow("hotline number") << u"1919"_s << u"1919"_s;
    // විද්‍යාව ගණිතය
    QTest::newRow("science and mathematics")
        << u"\u00FAoHdj .Ks;h"_s
        << u"\u0DC0\u0DD2\u0DAF\u0DCA\u200D\u0DBA\u0DCF\u0DC0 \u0D9C\u0DAB\u0DD2\u0DAD\u0DBA"_s;
    // සාමාන්‍ය දැනුම
    QTest::newRow("general knowledge")
        << u"idudkH oekqu"_s
        << u"\u0DC3\u0DCF\u0DB8\u0DCF\u0DB1\u0DCA\u200D\u0DBA \u0DAF\u0DD0\u0DB1\u0DD4\u0DB8"_s;
    // වෛද්‍ය උපදෙස්
    QTest::newRow("medical advice")
        << u"ffjoH Wmfoia"_s
        << u"\u0DC0\u0DDB\u0DAF\u0DCA\u200D\u0DBA \u0D8B\u0DB4\u0DAF\u0DD9\u0DC3\u0DCA"_s;
    // ජාතික අධ්‍යාපන ආයතනය
    QTest::newRow("national institute of education")
        << u"cd;sl wOHdmk wdh;kh"_s
        << u"\u0DA2\u0DCF\u0DAD\u0DD2\u0D9A \u0D85\u0DB0\u0DCA\u200D\u0DBA\u0DCF\u0DB4\u0DB1 "
           u"\u0D86\u0DBA\u0DAD\u0DB1\u0DBA"_s;
    // ලෝවැඩ සගරාව: the caption has the plain ග (.), not the nasal ඟ
    QTest::newRow("Lovada Sangarawa")
        << u"f,dajev i.rdj"_s << u"\u0DBD\u0DDD\u0DC0\u0DD0\u0DA9 \u0DC3\u0D9C\u0DBB\u0DCF\u0DC0"_s;
    // සිරිත් මල්දම
    QTest::newRow("Sirith Maldama")
        << u"isrs;a u,aou"_s
        << u"\u0DC3\u0DD2\u0DBB\u0DD2\u0DAD\u0DCA \u0DB8\u0DBD\u0DCA\u0DAF\u0DB8"_s;
    // සුභාෂිතය
    QTest::newRow("Subhashithaya")
        << u"iqNdIs;h"_s << u"\u0DC3\u0DD4\u0DB7\u0DCF\u0DC2\u0DD2\u0DAD\u0DBA"_s;
    // කෘෂි කර්‍මය
    QTest::newRow("agriculture")
        << u"lDIs l\u00BEuh"_s
        << u"\u0D9A\u0DD8\u0DC2\u0DD2 \u0D9A\u0DBB\u0DCA\u200D\u0DB8\u0DBA"_s;
    // විභාග ප්‍රතිඵල
    QTest::newRow("examination results")
        << u"\u00F5Nd. m%;sM,"_s
        << u"\u0DC0\u0DD2\u0DB7\u0DCF\u0D9C \u0DB4\u0DCA\u200D\u0DBB\u0DAD\u0DD2\u0DB5\u0DBD"_s;
    // සිංහල සාහිත්‍ය
    QTest::newRow("Sinhala literature")
        << u"isxy, idys;H"_s
        << u"\u0DC3\u0DD2\u0D82\u0DC4\u0DBD \u0DC3\u0DCF\u0DC4\u0DD2\u0DAD\u0DCA\u200D\u0DBA"_s;
}

void tst_LegacySinhala::convertsEveryCaption()
{
    QFETCH(QString, legacy);
    QFETCH(QString, unicode);

    QCOMPARE(kelora::legacySinhalaToUnicode(legacy), unicode);
}

void tst_LegacySinhala::appliesTheRules_data()
{
    QTest::addColumn<QString>("legacy");
    QTest::addColumn<QString>("unicode");

    // Kombuva forms, each written after its consonant.
    QTest::newRow("kombuva") << u"fl"_s << u"\u0D9A\u0DD9"_s;
    QTest::newRow("kombuva + aela-pilla") << u"fld"_s << u"\u0D9A\u0DDC"_s;
    QTest::newRow("kombuva + aela-pilla + hal") << u"flda"_s << u"\u0D9A\u0DDD"_s;
    QTest::newRow("kombuva + hal") << u"fla"_s << u"\u0D9A\u0DDA"_s;
    QTest::newRow("kombuva + gayanukitta") << u"fl!"_s << u"\u0D9A\u0DDE"_s;
    QTest::newRow("double kombuva") << u"ffl"_s << u"\u0D9A\u0DDB"_s;
    QTest::newRow("kombuva covers one consonant only") << u"flu"_s << u"\u0D9A\u0DD9\u0DB8"_s;
    QTest::newRow("kombuva, then anusvara") << u"flx"_s << u"\u0D9A\u0DD9\u0D82"_s;
    QTest::newRow("kombuva over a yansaya cluster")
        << u"fmH"_s << u"\u0DB4\u0DCA\u200D\u0DBA\u0DD9"_s;
    QTest::newRow("kombuva + aela-pilla over a rakaransaya cluster")
        << u"fm%d"_s << u"\u0DB4\u0DCA\u200D\u0DBB\u0DDC"_s;
    QTest::newRow("kombuva + aela-pilla + hal over a rakaransaya cluster")
        << u"fm%da"_s << u"\u0DB4\u0DCA\u200D\u0DBB\u0DDD"_s;
    QTest::newRow("hal before rakaransaya") << u"fma%"_s << u"\u0DB4\u0DCA\u200D\u0DBB\u0DDA"_s;
    QTest::newRow("hal after rakaransaya") << u"fm%a"_s << u"\u0DB4\u0DCA\u200D\u0DBB\u0DDA"_s;
    QTest::newRow("hal before yansaya") << u"fmaH"_s << u"\u0DB4\u0DCA\u200D\u0DBA\u0DDA"_s;
    QTest::newRow("kombuva over a conjunct first half")
        << u"fJoa"_s << u"\u0DB1\u0DCA\u200D\u0DAF\u0DDA"_s;
    QTest::newRow("double kombuva over a yansaya cluster")
        << u"ffoH"_s << u"\u0DAF\u0DCA\u200D\u0DBA\u0DDB"_s;
    QTest::newRow("kombuva + letter with a built-in hal") << u"f\u00DC"_s << u"\u0DA7\u0DDA"_s;
    QTest::newRow("kombuva + face-specific ba with hal") << u"f\u00EC"_s << u"\u0DB6\u0DDA"_s;
    QTest::newRow("kombuva + letter with a built-in hal, not listed")
        << u"f\u00EF"_s << u"\u0DB8\u0DDA"_s;
    QTest::newRow("kombuva + repaya code") << u"f\u00BE"_s << u"\u0DBB\u0DDA"_s;
    QTest::newRow("ft is one vowel") << u"ft"_s << u"\u0D93"_s;
    QTest::newRow("kombuva with no consonant after it") << u"f 1"_s << u"\u0DD9 1"_s;

    // Yansaya and rakaransaya, and signs typed before them.
    QTest::newRow("yansaya") << u"ldjH"_s << u"\u0D9A\u0DCF\u0DC0\u0DCA\u200D\u0DBA"_s;
    QTest::newRow("rakaransaya") << u"m%"_s << u"\u0DB4\u0DCA\u200D\u0DBB"_s;
    QTest::newRow("is-pilla before rakaransaya") << u"ms%"_s << u"\u0DB4\u0DCA\u200D\u0DBB\u0DD2"_s;
    QTest::newRow("diga is-pilla before rakaransaya")
        << u"mS%"_s << u"\u0DB4\u0DCA\u200D\u0DBB\u0DD3"_s;
    QTest::newRow("paa-pilla before yansaya") << u"oqH"_s << u"\u0DAF\u0DCA\u200D\u0DBA\u0DD4"_s;

    // Repaya.
    QTest::newRow("repaya before a consonant")
        << u"O\u00BEuh"_s << u"\u0DB0\u0DBB\u0DCA\u200D\u0DB8\u0DBA"_s;
    QTest::newRow("repaya at the end") << u"l\u00BE"_s << u"\u0D9A\u0DBB\u0DCA"_s;
    QTest::newRow("repaya before a space") << u"l\u00BE u"_s << u"\u0D9A\u0DBB\u0DCA \u0DB8"_s;
    QTest::newRow("repaya typed after its consonant") << u"u_"_s << u"\u0DBB\u0DCA\u200D\u0DB8"_s;
    QTest::newRow("repaya typed after nothing") << u"_"_s << u"_"_s;

    // Hal, the face's own codes and the alternative glyphs.
    QTest::newRow("explicit hal has no ZWJ") << u"oaO"_s << u"\u0DAF\u0DCA\u0DB0"_s;
    QTest::newRow("face-specific ba with hal") << u"\u00EC"_s << u"\u0DB6\u0DCA"_s;
    QTest::newRow("face-specific va with is-pilla") << u"\u00F5"_s << u"\u0DC0\u0DD2"_s;
    QTest::newRow("A is hal") << u"lA"_s << u"\u0D9A\u0DCA"_s;
    QTest::newRow("= is paa-pilla") << u"l="_s << u"\u0D9A\u0DD4"_s;
    QTest::newRow("+ is diga paa-pilla") << u"l+"_s << u"\u0D9A\u0DD6"_s;
    QTest::newRow("A closes a kombuva") << u"fldA"_s << u"\u0D9A\u0DDD"_s;

    // Two-code sequences win over their single codes.
    QTest::newRow("aa vowel") << u"wd"_s << u"\u0D86"_s;
    QTest::newRow("prefixed nasal ga") << u"`."_s << u"\u0D9F"_s;
    QTest::newRow("ksha conjunct") << u"CI"_s << u"\u0D9A\u0DCA\u200D\u0DC2"_s;
    QTest::newRow("ru after ra") << u"re"_s << u"\u0DBB\u0DD4"_s;
    QTest::newRow("sri from a Windows-1252 byte")
        << u"\u009B"_s << u"\u0DC1\u0DCA\u200D\u0DBB\u0DD3"_s;

    // Codes that pass through.
    QTest::newRow("space and digits") << u"l 0123456789"_s << u"\u0D9A 0123456789"_s;
    QTest::newRow("unknown codes") << u"`\u0080\u00A9"_s << u"`\u0080\u00A9"_s;
    QTest::newRow("beyond Latin-1") << u"l\u0100"_s << u"\u0D9A\u0100"_s;
    QTest::newRow("empty") << QString() << QString();
}

void tst_LegacySinhala::appliesTheRules()
{
    QFETCH(QString, legacy);
    QFETCH(QString, unicode);

    QCOMPARE(kelora::legacySinhalaToUnicode(legacy), unicode);
}

// A dependent sign with no letter before it is drawn on a dotted circle, so none of the
// catalogue's captions may convert to one.
void tst_LegacySinhala::leavesNoSignWithoutItsLetter()
{
    const auto isDependentSign = [](QChar c) {
        return c == u'\u0D82' || c == u'\u0D83' || (c >= u'\u0DCA' && c <= u'\u0DDF');
    };
    for (const kelora::LinkEntry &entry : kelora::linkCatalogue()) {
        const QString text = kelora::legacySinhalaToUnicode(entry.hoverText);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const bool allowed
                = (c >= u'\u0D80' && c <= u'\u0DFF') || c == u'\u200D' || c == u' ' || c.isDigit();
            QVERIFY2(allowed,
                     qPrintable(entry.controlName + u": code left unconverted in "_s + text));
            if (isDependentSign(c)) {
                const bool afterLetter
                    = i > 0 && text.at(i - 1) >= u'\u0D80' && text.at(i - 1) <= u'\u0DFF';
                QVERIFY2(afterLetter, qPrintable(entry.controlName + u": loose sign in "_s + text));
            }
        }
    }
}

QTEST_MAIN(tst_LegacySinhala)
#include "tst_legacy_sinhala.moc"
