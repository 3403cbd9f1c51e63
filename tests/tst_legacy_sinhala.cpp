// SPDX-License-Identifier: GPL-3.0-or-later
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
    void captionsAreWellFormed();
    void syllablesConvertWhole_data();
    void syllablesConvertWhole();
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
    QTest::newRow("hal before yansaya, then aela-pilla under a kombuva")
        << u"fmaHd"_s << u"\u0DB4\u0DCA\u200D\u0DBA\u0DDC"_s;
    QTest::newRow("hal before rakaransaya, then aela-pilla + hal under a kombuva")
        << u"fma%da"_s << u"\u0DB4\u0DCA\u200D\u0DBB\u0DDD"_s;
    QTest::newRow("kombuva over a conjunct first half")
        << u"fJoa"_s << u"\u0DB1\u0DCA\u200D\u0DAF\u0DDA"_s;
    QTest::newRow("double kombuva over a yansaya cluster")
        << u"ffoH"_s << u"\u0DAF\u0DCA\u200D\u0DBA\u0DDB"_s;
    QTest::newRow("kombuva + letter with a built-in hal") << u"f\u00DC"_s << u"\u0DA7\u0DDA"_s;
    QTest::newRow("kombuva + face-specific ba with hal") << u"f\u00EC"_s << u"\u0DB6\u0DDA"_s;
    QTest::newRow("kombuva + letter with a built-in hal, not listed")
        << u"f\u00EF"_s << u"\u0DB8\u0DDA"_s;
    QTest::newRow("kombuva + repaya code") << u"f\u00BE"_s << u"\u0DBB\u0DDA"_s;
    // Where the face's own value of a code cannot stand, the common tables' value does.
    QTest::newRow("kombuva + face-specific va reads it with hal")
        << u"f\u00F5"_s << u"\u0DC0\u0DDA"_s;
    QTest::newRow("kombuva + face-specific va over a rakaransaya")
        << u"f\u00F5%"_s << u"\u0DC0\u0DCA\u200D\u0DBB\u0DDA"_s;
    QTest::newRow("kombuva + face-specific ba over a rakaransaya keeps the hal")
        << u"f\u00EC%"_s << u"\u0DB6\u0DCA\u200D\u0DBB\u0DDA"_s;
    QTest::newRow("kombuva + letter with a built-in aela-pilla") << u"f\\"_s << u"\u0DB3\u0DDC"_s;
    QTest::newRow("kombuva + letter with a built-in aela-pilla + hal")
        << u"f\u00DEa"_s << u"\u0DAF\u0DDD"_s;
    QTest::newRow("ft is one vowel") << u"ft"_s << u"\u0D93"_s;
    QTest::newRow("kombuva with no consonant after it") << u"f 1"_s << u"\u0DD9 1"_s;

    // Yansaya and rakaransaya, and signs typed before them.
    QTest::newRow("yansaya") << u"ldjH"_s << u"\u0D9A\u0DCF\u0DC0\u0DCA\u200D\u0DBA"_s;
    QTest::newRow("rakaransaya") << u"m%"_s << u"\u0DB4\u0DCA\u200D\u0DBB"_s;
    QTest::newRow("is-pilla before rakaransaya") << u"ms%"_s << u"\u0DB4\u0DCA\u200D\u0DBB\u0DD2"_s;
    QTest::newRow("diga is-pilla before rakaransaya")
        << u"mS%"_s << u"\u0DB4\u0DCA\u200D\u0DBB\u0DD3"_s;
    QTest::newRow("paa-pilla before yansaya") << u"oqH"_s << u"\u0DAF\u0DCA\u200D\u0DBA\u0DD4"_s;
    QTest::newRow("face-specific ba before rakaransaya reads it with is-pilla")
        << u"\u00EC%"_s << u"\u0DB6\u0DCA\u200D\u0DBB\u0DD2"_s;
    QTest::newRow("face-specific ba before yansaya reads it with is-pilla")
        << u"\u00ECH"_s << u"\u0DB6\u0DCA\u200D\u0DBA\u0DD2"_s;
    // The yansaya and rakaransaya carry their own hal; one typed before them goes when a vowel
    // sign follows, and stays when nothing does.
    QTest::newRow("hal before yansaya, then aela-pilla")
        << u"laHd"_s << u"\u0D9A\u0DCA\u200D\u0DBA\u0DCF"_s;
    QTest::newRow("hal before rakaransaya, then is-pilla")
        << u"ma%s"_s << u"\u0DB4\u0DCA\u200D\u0DBB\u0DD2"_s;
    QTest::newRow("letter with a built-in hal before yansaya, then aela-pilla")
        << u"\u00DCHd"_s << u"\u0DA7\u0DCA\u200D\u0DBA\u0DCF"_s;
    QTest::newRow("hal before yansaya, nothing after")
        << u"maH"_s << u"\u0DB4\u0DCA\u200D\u0DBA\u0DCA"_s;
    QTest::newRow("hal before yansaya, then anusvara")
        << u"maHx"_s << u"\u0DB4\u0DCA\u200D\u0DBA\u0DCA\u0D82"_s;

    // Repaya.
    QTest::newRow("repaya before a consonant")
        << u"O\u00BEuh"_s << u"\u0DB0\u0DBB\u0DCA\u200D\u0DB8\u0DBA"_s;
    QTest::newRow("repaya at the end") << u"l\u00BE"_s << u"\u0D9A\u0DBB\u0DCA"_s;
    QTest::newRow("repaya before a space") << u"l\u00BE u"_s << u"\u0D9A\u0DBB\u0DCA \u0DB8"_s;
    QTest::newRow("repaya before a kombuva + aela-pilla + hal")
        << u"O\u00BEfuda"_s << u"\u0DB0\u0DBB\u0DCA\u200D\u0DB8\u0DDD"_s;
    QTest::newRow("repaya before a kombuva")
        << u"\u00BEfo"_s << u"\u0DBB\u0DCA\u200D\u0DAF\u0DD9"_s;
    QTest::newRow("repaya before a double kombuva")
        << u"\u00BEffo"_s << u"\u0DBB\u0DCA\u200D\u0DAF\u0DDB"_s;
    QTest::newRow("repaya before a kombuva with no consonant after it")
        << u"l\u00BEf 1"_s << u"\u0D9A\u0DBB\u0DCA\u0DD9 1"_s;
    QTest::newRow("repaya typed after its consonant") << u"u_"_s << u"\u0DBB\u0DCA\u200D\u0DB8"_s;
    QTest::newRow("repaya typed after an is-pilla")
        << u"ls_"_s << u"\u0DBB\u0DCA\u200D\u0D9A\u0DD2"_s;
    QTest::newRow("repaya typed after an aela-pilla")
        << u"ld_"_s << u"\u0DBB\u0DCA\u200D\u0D9A\u0DCF"_s;
    QTest::newRow("repaya typed after a kombuva + aela-pilla")
        << u"fld_"_s << u"\u0DBB\u0DCA\u200D\u0D9A\u0DDC"_s;
    QTest::newRow("repaya typed after a sign, within a word")
        << u"Ous_h"_s << u"\u0DB0\u0DBB\u0DCA\u200D\u0DB8\u0DD2\u0DBA"_s;
    QTest::newRow("repaya typed after a sign after a yansaya")
        << u"lHd_"_s << u"\u0DBB\u0DCA\u200D\u0D9A\u0DCA\u200D\u0DBA\u0DCF"_s;
    QTest::newRow("repaya typed after nothing") << u"_"_s << u"_"_s;
    QTest::newRow("repaya typed after a yansaya")
        << u"hH_"_s << u"\u0DBB\u0DCA\u200D\u0DBA\u0DCA\u200D\u0DBA"_s;
    QTest::newRow("repaya typed after a yansaya on tta")
        << u"gH_"_s << u"\u0DBB\u0DCA\u200D\u0DA7\u0DCA\u200D\u0DBA"_s;
    QTest::newRow("repaya typed after a yansaya, under a kombuva + hal")
        << u"fgH_a"_s << u"\u0DBB\u0DCA\u200D\u0DA7\u0DCA\u200D\u0DBA\u0DDA"_s;
    QTest::newRow("repaya-and-yansaya code after its consonant")
        << u"h\u009C"_s << u"\u0DBB\u0DCA\u200D\u0DBA\u0DCA\u200D\u0DBA"_s;
    QTest::newRow("repaya-and-yansaya code after nothing")
        << u"\u009C"_s << u"\u0DBB\u0DCA\u200D\u0DBA"_s;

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
    QTest::newRow("oo vowel from o and hal") << u"Ta"_s << u"\u0D95"_s;
    QTest::newRow("prefixed nasal ga") << u"`."_s << u"\u0D9F"_s;
    QTest::newRow("ksha conjunct") << u"CI"_s << u"\u0D9A\u0DCA\u200D\u0DC2"_s;
    QTest::newRow("ru after ra") << u"re"_s << u"\u0DBB\u0DD4"_s;
    QTest::newRow("sri from a Windows-1252 byte")
        << u"\u009B"_s << u"\u0DC1\u0DCA\u200D\u0DBB\u0DD3"_s;

    // Codes that pass through.
    QTest::newRow("space and digits") << u"l 0123456789"_s << u"\u0D9A 0123456789"_s;
    QTest::newRow("unknown codes") << u"`\u00A9"_s << u"`\u00A9"_s;

    // Bytes 0x80 to 0x9F with no Sinhala value are the Windows-1252 characters of those codes.
    QTest::newRow("Windows-1252 quotes around a word")
        << u"\u0091mqj;am;\u0092"_s << u"\u2018\u0DB4\u0DD4\u0DC0\u0DAD\u0DCA\u0DB4\u0DAD\u2019"_s;
    QTest::newRow("Windows-1252 signs") << u"\u0080\u0094\u0096"_s << u"\u20AC\u201D\u2013"_s;
    QTest::newRow("Windows-1252 letters") << u"\u008E\u009E\u009F"_s << u"\u017D\u017E\u0178"_s;
    QTest::newRow("bytes that Windows-1252 leaves undefined")
        << u"\u0081\u008D\u008F\u0090\u009D"_s << u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"_s;
    QTest::newRow("beyond Latin-1") << u"l\u0100"_s << u"\u0D9A\u0100"_s;
    QTest::newRow("empty") << QString() << QString();
}

void tst_LegacySinhala::appliesTheRules()
{
    QFETCH(QString, legacy);
    QFETCH(QString, unicode);

    QCOMPARE(kelora::legacySinhalaToUnicode(legacy), unicode);
}

namespace {

// What a sequence of Unicode Sinhala is made of, as far as the syllable grammar cares.
enum class Part {
    Consonant,
    IndependentVowel,
    VowelSign,
    Hal,
    Zwj,
    Mark,
    Between,
    Unassigned,
    End
};

Part partAt(const QString &text, qsizetype i)
{
    if (i >= text.size())
        return Part::End;
    const char16_t c = text.at(i).unicode();
    if (c >= u'\u0D9A' && c <= u'\u0DC6')
        return Part::Consonant;
    if (c >= u'\u0D85' && c <= u'\u0D96')
        return Part::IndependentVowel;
    if (c == u'\u0DCA')
        return Part::Hal;
    if ((c >= u'\u0DCF' && c <= u'\u0DD4') || c == u'\u0DD6' || (c >= u'\u0DD8' && c <= u'\u0DDF')
        || c == u'\u0DF2' || c == u'\u0DF3')
        return Part::VowelSign;
    if (c >= u'\u0D81' && c <= u'\u0D83')
        return Part::Mark;
    if (c == u'\u200D')
        return Part::Zwj;
    if ((c >= u'\u0DE6' && c <= u'\u0DEF') || c == u'\u0DF4')
        return Part::Between; // Sinhala digits and the full stop
    if (c >= u'\u0D80' && c <= u'\u0DFF')
        return Part::Unassigned;
    return Part::Between;
}

QString codePoints(const QString &text)
{
    QStringList points;
    for (const QChar c : text)
        points << u"U+%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0')).toUpper();
    return points.join(u' ');
}

// The legacy codes, readable in a row name or a message: non-ASCII codes as \xNN.
QString describe(const QString &legacy)
{
    QString out;
    for (const QChar c : legacy) {
        if (c.unicode() >= 0x21 && c.unicode() < 0x7F)
            out += c;
        else
            out += u"\\x"_s + QString::number(c.unicode(), 16).toUpper();
    }
    return out;
}

struct Reading
{
    int syllables = 0;
    int between = 0; // characters outside Sinhala, standing between syllables
    QString fault;
};

// Reads text as Sinhala syllables: a consonant, then any number of hal + ZWJ + consonant, then
// an optional hal or one vowel sign, then an optional anusvara or visarga; or an independent
// vowel with an optional anusvara or visarga. A sign, hal or ZWJ found anywhere else has no
// letter to sit on, and a shaper draws it on a dotted circle or beside the wrong letter.
Reading readSyllables(const QString &text)
{
    Reading reading;
    qsizetype i = 0;
    while (i < text.size()) {
        const Part part = partAt(text, i);
        if (part == Part::Between) {
            ++reading.between;
            ++i;
            continue;
        }
        if (part == Part::Consonant) {
            ++i;
            while (partAt(text, i) == Part::Hal && partAt(text, i + 1) == Part::Zwj
                   && partAt(text, i + 2) == Part::Consonant)
                i += 3;
            if (partAt(text, i) == Part::Hal || partAt(text, i) == Part::VowelSign)
                ++i;
        } else if (part == Part::IndependentVowel) {
            ++i;
        } else {
            reading.fault
                = u"code point %1 of %2 belongs to no syllable"_s.arg(i + 1).arg(codePoints(text));
            return reading;
        }
        if (partAt(text, i) == Part::Mark)
            ++i;
        ++reading.syllables;
    }
    return reading;
}

} // namespace

// Every caption of the catalogue reads as whole syllables, with nothing left in legacy codes.
void tst_LegacySinhala::captionsAreWellFormed()
{
    for (const kelora::LinkEntry &entry : kelora::linkCatalogue()) {
        const QString text = kelora::legacySinhalaToUnicode(entry.hoverText);
        const Reading reading = readSyllables(text);
        QVERIFY2(reading.fault.isEmpty(), qPrintable(entry.controlName + u": "_s + reading.fault));
        for (const QChar c : text) {
            const bool sinhala = (c >= u'\u0D80' && c <= u'\u0DFF') || c == u'\u200D';
            QVERIFY2(sinhala || c == u' ' || c.isDigit(),
                     qPrintable(entry.controlName + u": code left unconverted in "_s + text));
        }
    }
}

namespace {

// What a consonant code draws besides its consonant.
enum class BuiltIn { Nothing, Hal, AelaPilla, VowelSign };

// Every code (or two-code sequence) of the face that stands for a consonant or a ready-made
// cluster, separated by spaces.
struct ConsonantCodes
{
    QStringView codes;
    BuiltIn builtIn;
};

// clang-format off
constexpr ConsonantCodes kConsonantCodes[] = {
    {.codes = u"* , . : ; < > G I K L M N O P U V X Y [ c g h i j k l m n o p r u v y { | ~", .builtIn = BuiltIn::Nothing},
    {.codes = u"\u00AE \u00D5 \u00D7 \u00D8", .builtIn = BuiltIn::Nothing},
    {.codes = u"\u0084 \u0085 \u0086 \u0087 \u008A \u0093 \u00CB \u00F8", .builtIn = BuiltIn::Nothing},
    {.codes = u"CI Cj JO CO `. `o `v `P `j `O Jo", .builtIn = BuiltIn::Nothing},
    {.codes = u"\u00C4 \u00C9 \u00CA \u00D9 \u00DC \u00E2 \u00E5 \u00E8 \u00EC \u00ED \u00EF \u00F2 \u00FE", .builtIn = BuiltIn::Hal},
    {.codes = u"\\ \u00DE \u0088", .builtIn = BuiltIn::AelaPilla},
    {.codes = u"/ ? \u0082 \u0083 \u0089 \u008B \u008C \u009B \u00A2 \u00A3 \u00A5 \u00A7 \u00A8 \u00AA", .builtIn = BuiltIn::VowelSign},
    {.codes = u"\u00AF \u00B0 \u00B1 \u00BF \u00C0 \u00C1 \u00C2 \u00C5 \u00C6 \u00C7 \u00C8 \u00CD \u00CE \u00D0", .builtIn = BuiltIn::VowelSign},
    {.codes = u"\u00D1 \u00D2 \u00D3 \u00D4 \u00D6 \u00DA \u00DD \u00DF \u00E0 \u00E1 \u00E3 \u00E4 \u00E7 \u00E9", .builtIn = BuiltIn::VowelSign},
    {.codes = u"\u00EA \u00EB \u00EE \u00F0 \u00F1 \u00F3 \u00F4 \u00F5 \u00F6 \u00F7 \u00F9 \u00FA \u00FB \u00FC \u00FD \u00FF", .builtIn = BuiltIn::VowelSign},
};
// clang-format on

enum class Kombuva { None, Single, Double };

constexpr struct
{
    QStringView legacy;
    Kombuva kombuva;
} kKombuvaForms[] = {
    {.legacy = u"", .kombuva = Kombuva::None},
    {.legacy = u"f", .kombuva = Kombuva::Single},
    {.legacy = u"ff", .kombuva = Kombuva::Double},
};

// Typed right after the consonant: yansaya, rakaransaya (with or without a hal typed before
// them) and the repaya forms typed after it.
constexpr struct
{
    QStringView legacy;
    bool hal = false;
    bool repaya = false;
} kClusterForms[] = {
    {.legacy = u""},
    {.legacy = u"H"},
    {.legacy = u"%"},
    {.legacy = u"aH", .hal = true},
    {.legacy = u"a%", .hal = true},
    {.legacy = u"_", .repaya = true},
    {.legacy = u"H_", .repaya = true},
    {.legacy = u"\u009C", .repaya = true},
};

// Typed before everything else: the repaya that sits on the cluster, kombuva or not.
constexpr QStringView kRepayaForms[] = {u"", u"\u00BE"};

// What is typed after the cluster.
enum class Follower { Nothing, AelaPilla, AelaPillaHal, Hal, Gayanukitta, OtherSign, Mark };

// clang-format off
constexpr struct
{
    QStringView legacy;
    Follower follower;
} kFollowers[] = {
    {.legacy = u"", .follower = Follower::Nothing},
    {.legacy = u"d", .follower = Follower::AelaPilla},
    {.legacy = u"da", .follower = Follower::AelaPillaHal},
    {.legacy = u"a", .follower = Follower::Hal},
    {.legacy = u"!", .follower = Follower::Gayanukitta},
    {.legacy = u"e", .follower = Follower::OtherSign},
    {.legacy = u"E", .follower = Follower::OtherSign},
    {.legacy = u"s", .follower = Follower::OtherSign},
    {.legacy = u"S", .follower = Follower::OtherSign},
    {.legacy = u"q", .follower = Follower::OtherSign},
    {.legacy = u"Q", .follower = Follower::OtherSign},
    {.legacy = u"D", .follower = Follower::OtherSign},
    {.legacy = u"DD", .follower = Follower::OtherSign},
    {.legacy = u"!!", .follower = Follower::OtherSign},
    {.legacy = u"x", .follower = Follower::Mark},
    {.legacy = u"#", .follower = Follower::Mark},
    {.legacy = u"\u00BD", .follower = Follower::Mark},
};
// clang-format on

// Why a generated input is no Sinhala syllable, or empty when it is one. A syllable carries at
// most one vowel sign or hal, and the kombuva forms combine with nothing but the signs that
// complete them: ෙ with ා (ො), ා + ් (ෝ), ් (ේ) or ෟ (ෞ); ෛ with nothing.
QString notASyllable(Kombuva kombuva, BuiltIn builtIn, bool clusterHal, Follower follower)
{
    const bool signFollows = follower != Follower::Nothing && follower != Follower::Mark;
    if (clusterHal && (builtIn != BuiltIn::Nothing || follower == Follower::Hal))
        return u"a second hal"_s;
    if (clusterHal && kombuva == Kombuva::Double)
        return u"the double kombuva takes no hal"_s;
    switch (kombuva) {
    case Kombuva::None:
        if (builtIn != BuiltIn::Nothing && signFollows)
            return u"a second sign after the one the letter draws"_s;
        if (follower == Follower::AelaPillaHal)
            return u"aela-pilla + hal are one sign only under a kombuva"_s;
        return {};
    case Kombuva::Double:
        if (builtIn != BuiltIn::Nothing || signFollows)
            return u"the double kombuva takes no further sign"_s;
        return {};
    case Kombuva::Single:
        break;
    }
    switch (builtIn) {
    case BuiltIn::VowelSign:
        return u"a kombuva over a letter that draws its own vowel sign"_s;
    case BuiltIn::Hal:
        if (signFollows)
            return u"kombuva + hal is already ේ"_s;
        return {};
    case BuiltIn::AelaPilla:
        if (signFollows && follower != Follower::Hal)
            return u"kombuva + aela-pilla is already ො"_s;
        return {};
    case BuiltIn::Nothing:
        if (follower == Follower::OtherSign)
            return u"the kombuva combines with no such sign"_s;
        return {};
    }
    return {};
}

} // namespace

// One row per consonant code of the face; each row converts that code under every kombuva form,
// with every cluster form and every sign after it. Each input that is a syllable must convert
// to exactly one well-formed syllable.
void tst_LegacySinhala::syllablesConvertWhole_data()
{
    QTest::addColumn<QString>("consonant");
    QTest::addColumn<int>("builtIn");

    for (const ConsonantCodes &group : kConsonantCodes) {
        for (const QStringView code : group.codes.split(u' ')) {
            QTest::addRow("%s", qPrintable(describe(code.toString())))
                << code.toString() << int(group.builtIn);
        }
    }
}

void tst_LegacySinhala::syllablesConvertWhole()
{
    QFETCH(QString, consonant);
    QFETCH(int, builtIn);

    QStringList faults;
    int checked = 0;
    auto check = [&](const QString &legacy) {
        const QString text = kelora::legacySinhalaToUnicode(legacy);
        const Reading reading = readSyllables(text);
        ++checked;
        if (!reading.fault.isEmpty())
            faults << describe(legacy) + u": "_s + reading.fault;
        else if (reading.syllables != 1 || reading.between != 0)
            faults << describe(legacy) + u": not one syllable: "_s + codePoints(text);
        return text;
    };
    for (const QStringView repaya : kRepayaForms) {
        for (const auto &kombuva : kKombuvaForms) {
            // Under a kombuva the face's වි (õ) can only be the common tables' ව්.
            const BuiltIn drawn = kombuva.kombuva == Kombuva::Single && consonant == u"\u00F5"_s
                ? BuiltIn::Hal
                : BuiltIn(builtIn);
            for (const auto &cluster : kClusterForms) {
                for (const auto &follower : kFollowers) {
                    if (!notASyllable(kombuva.kombuva, drawn, cluster.hal, follower.follower)
                             .isEmpty())
                        continue;
                    const QString legacy = u"%1%2%3%4%5"_s.arg(repaya, kombuva.legacy, consonant,
                                                               cluster.legacy, follower.legacy);
                    check(legacy);
                    // A repaya typed after the signs still sits on the cluster, in front.
                    if (repaya.isEmpty() && !cluster.repaya
                        && follower.follower != Follower::Nothing
                        && !check(legacy + u'_').startsWith(u"\u0DBB\u0DCA\u200D"_s))
                        faults << describe(legacy + u'_') + u": the repaya is not in front"_s;
                }
            }
        }
    }
    QVERIFY(checked > 0);
    // The first few faults say enough; a long list would only be cut short.
    QVERIFY2(faults.isEmpty(),
             qPrintable(u"%1 of %2 inputs, among them:\n"_s.arg(faults.size()).arg(checked)
                        + faults.first(std::min<qsizetype>(faults.size(), 8)).join(u'\n')));
}

QTEST_MAIN(tst_LegacySinhala)
#include "tst_legacy_sinhala.moc"
