// SPDX-License-Identifier: GPL-3.0-or-later
// Display conversion of the captions' legacy single-byte Sinhala font codes to Unicode Sinhala:
// the code tables of the legacy face, a tokenizer and the reordering from visual to logical order.
#include "portal/legacy_sinhala.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelora {

namespace {

// What a code is decides how it moves: the face draws in visual order, so signs that stand left
// of a consonant are typed before it and have to be moved behind it.
enum class Kind {
    Letter,        // a consonant or ready-made cluster, possibly with a sign built in
    HalfConjunct,  // the first half of a conjunct, ending in ZWJ
    Sign,          // a dependent vowel sign, anusvara or visarga
    Hal,           // al-lakuna
    Yansaya,       // ් ZWJ ය after its consonant
    Rakaransaya,   // ් ZWJ ර after its consonant
    Kombuva,       // ෙ, typed before its consonant cluster
    DoubleKombuva, // ෛ, typed before its consonant cluster
    Repaya,        // ර්, typed before the consonant that it sits on
    PostRepaya,    // ර්, typed after the consonant that it sits on
    RepayaYansaya, // ර් and ් ZWJ ය in one glyph, typed after the consonant between them
    Other,         // independent vowels, punctuation and anything unknown: copied in place
};

struct Code
{
    std::u16string_view legacy;
    Kind kind;
    std::u16string_view unicode;
    // For the two codes whose value in this face differs from the common tables': the common
    // value, which the code takes where this face's value cannot form a syllable.
    std::u16string_view common = {};
};

using enum Kind;

// One row per code of the face. Codes 0x80 to 0x9F are the bytes that Windows-1252 shows as
// typographic characters; in a Latin-1 string they are the C1 control code points, which draw
// nothing. Those that the face gives no Sinhala letter are the Windows-1252 characters, as text
// typed in the face used them. The five bytes that Windows-1252 leaves undefined become U+FFFD:
// no character is known for them, and the replacement character shows that a code stood there
// where dropping it would hide that the caption holds something unreadable.
// clang-format off
constexpr Code kSingleCodes[] = {
    {.legacy = u"!", .kind = Sign, .unicode = u"\u0DDF"},
    {.legacy = u"\"", .kind = Other, .unicode = u","},
    {.legacy = u"#", .kind = Sign, .unicode = u"\u0D83"},
    {.legacy = u"$", .kind = Other, .unicode = u"/"},
    {.legacy = u"%", .kind = Rakaransaya, .unicode = u"\u0DCA\u200D\u0DBB"},
    {.legacy = u"&", .kind = Other, .unicode = u")"},
    {.legacy = u"'", .kind = Other, .unicode = u"."},
    {.legacy = u"(", .kind = Other, .unicode = u":"},
    {.legacy = u")", .kind = Other, .unicode = u"*"},
    {.legacy = u"*", .kind = Letter, .unicode = u"\u0DC6"},
    {.legacy = u",", .kind = Letter, .unicode = u"\u0DBD"},
    {.legacy = u"-", .kind = Other, .unicode = u"-"},
    {.legacy = u".", .kind = Letter, .unicode = u"\u0D9C"},
    {.legacy = u"/", .kind = Letter, .unicode = u"\u0DBB\u0DD0"},
    {.legacy = u":", .kind = Letter, .unicode = u"\u0DAE"},
    {.legacy = u";", .kind = Letter, .unicode = u"\u0DAD"},
    {.legacy = u"<", .kind = Letter, .unicode = u"\u0DC5"},
    {.legacy = u">", .kind = Letter, .unicode = u"\u0D9D"},
    {.legacy = u"?", .kind = Letter, .unicode = u"\u0DBB\u0DD1"},
    {.legacy = u"@", .kind = Other, .unicode = u"?"},
    {.legacy = u"B", .kind = Other, .unicode = u"\u0D8A"},
    {.legacy = u"C", .kind = HalfConjunct, .unicode = u"\u0D9A\u0DCA\u200D"},
    {.legacy = u"D", .kind = Sign, .unicode = u"\u0DD8"},
    {.legacy = u"E", .kind = Sign, .unicode = u"\u0DD1"},
    {.legacy = u"F", .kind = HalfConjunct, .unicode = u"\u0DAD\u0DCA\u200D"},
    {.legacy = u"G", .kind = Letter, .unicode = u"\u0DA8"},
    {.legacy = u"H", .kind = Yansaya, .unicode = u"\u0DCA\u200D\u0DBA"},
    {.legacy = u"I", .kind = Letter, .unicode = u"\u0DC2"},
    {.legacy = u"J", .kind = HalfConjunct, .unicode = u"\u0DB1\u0DCA\u200D"},
    {.legacy = u"K", .kind = Letter, .unicode = u"\u0DAB"},
    {.legacy = u"L", .kind = Letter, .unicode = u"\u0D9B"},
    {.legacy = u"M", .kind = Letter, .unicode = u"\u0DB5"},
    {.legacy = u"N", .kind = Letter, .unicode = u"\u0DB7"},
    {.legacy = u"O", .kind = Letter, .unicode = u"\u0DB0"},
    {.legacy = u"P", .kind = Letter, .unicode = u"\u0DA1"},
    {.legacy = u"Q", .kind = Sign, .unicode = u"\u0DD6"},
    {.legacy = u"R", .kind = Other, .unicode = u"\u0D8D"},
    {.legacy = u"S", .kind = Sign, .unicode = u"\u0DD3"},
    {.legacy = u"T", .kind = Other, .unicode = u"\u0D94"},
    {.legacy = u"U", .kind = Letter, .unicode = u"\u0DB9"},
    {.legacy = u"V", .kind = Letter, .unicode = u"\u0DAA"},
    {.legacy = u"W", .kind = Other, .unicode = u"\u0D8B"},
    {.legacy = u"X", .kind = Letter, .unicode = u"\u0D9E"},
    {.legacy = u"Y", .kind = Letter, .unicode = u"\u0DC1"},
    {.legacy = u"Z", .kind = Other, .unicode = u"\u2019"},
    {.legacy = u"[", .kind = Letter, .unicode = u"\u0DA4"},
    {.legacy = u"\\", .kind = Letter, .unicode = u"\u0DB3\u0DCF"},
    {.legacy = u"]", .kind = Other, .unicode = u"%"},
    {.legacy = u"^", .kind = Other, .unicode = u"("},
    {.legacy = u"_", .kind = PostRepaya, .unicode = u"\u0DBB\u0DCA\u200D"}, // goes before the consonant typed ahead of it
    {.legacy = u"a", .kind = Hal, .unicode = u"\u0DCA"},
    {.legacy = u"b", .kind = Other, .unicode = u"\u0D89"},
    {.legacy = u"c", .kind = Letter, .unicode = u"\u0DA2"},
    {.legacy = u"d", .kind = Sign, .unicode = u"\u0DCF"},
    {.legacy = u"e", .kind = Sign, .unicode = u"\u0DD0"},
    {.legacy = u"f", .kind = Kombuva, .unicode = u"\u0DD9"},
    {.legacy = u"g", .kind = Letter, .unicode = u"\u0DA7"},
    {.legacy = u"h", .kind = Letter, .unicode = u"\u0DBA"},
    {.legacy = u"i", .kind = Letter, .unicode = u"\u0DC3"},
    {.legacy = u"j", .kind = Letter, .unicode = u"\u0DC0"},
    {.legacy = u"k", .kind = Letter, .unicode = u"\u0DB1"},
    {.legacy = u"l", .kind = Letter, .unicode = u"\u0D9A"},
    {.legacy = u"m", .kind = Letter, .unicode = u"\u0DB4"},
    {.legacy = u"n", .kind = Letter, .unicode = u"\u0DB6"},
    {.legacy = u"o", .kind = Letter, .unicode = u"\u0DAF"},
    {.legacy = u"p", .kind = Letter, .unicode = u"\u0DA0"},
    {.legacy = u"q", .kind = Sign, .unicode = u"\u0DD4"},
    {.legacy = u"r", .kind = Letter, .unicode = u"\u0DBB"},
    {.legacy = u"s", .kind = Sign, .unicode = u"\u0DD2"},
    {.legacy = u"t", .kind = Other, .unicode = u"\u0D91"},
    {.legacy = u"u", .kind = Letter, .unicode = u"\u0DB8"},
    {.legacy = u"v", .kind = Letter, .unicode = u"\u0DA9"},
    {.legacy = u"w", .kind = Other, .unicode = u"\u0D85"},
    {.legacy = u"x", .kind = Sign, .unicode = u"\u0D82"},
    {.legacy = u"y", .kind = Letter, .unicode = u"\u0DC4"},
    {.legacy = u"z", .kind = Other, .unicode = u"\u2018"},
    {.legacy = u"{", .kind = Letter, .unicode = u"\u0DA5"},
    {.legacy = u"|", .kind = Letter, .unicode = u"\u0DB3"},
    {.legacy = u"}", .kind = Other, .unicode = u"="},
    {.legacy = u"~", .kind = Letter, .unicode = u"\u0DAC"},
    {.legacy = u"\u0080", .kind = Other, .unicode = u"\u20AC"},
    {.legacy = u"\u0081", .kind = Other, .unicode = u"\uFFFD"},
    {.legacy = u"\u0082", .kind = Letter, .unicode = u"\u0DAB\u0DD2"},
    {.legacy = u"\u0083", .kind = Letter, .unicode = u"\u0DB3\u0DD0"},
    {.legacy = u"\u0084", .kind = Letter, .unicode = u"\u0DAF\u0DCA\u200D\u0DC0"},
    {.legacy = u"\u0085", .kind = Letter, .unicode = u"\u0DAD\u0DCA\u200D\u0DC0"},
    {.legacy = u"\u0086", .kind = Letter, .unicode = u"\u0DAD\u0DCA\u200D\u0DAE"},
    {.legacy = u"\u0087", .kind = Letter, .unicode = u"\u0DB1\u0DCA\u200D\u0DAF"},
    {.legacy = u"\u0088", .kind = Letter, .unicode = u"\u0DB1\u0DCA\u200D\u0DAF\u0DCF"},
    {.legacy = u"\u0089", .kind = Letter, .unicode = u"\u0DAF\u0DCA\u200D\u0DC0\u0DD2"},
    {.legacy = u"\u008A", .kind = Letter, .unicode = u"\u0DAF\u0DCA\u200D\u0DB0"},
    {.legacy = u"\u008B", .kind = Letter, .unicode = u"\u0DAF\u0DCA\u200D\u0DB0\u0DD2"},
    {.legacy = u"\u008C", .kind = Letter, .unicode = u"\u0DAB\u0DD3"},
    {.legacy = u"\u008D", .kind = Other, .unicode = u"\uFFFD"},
    {.legacy = u"\u008E", .kind = Other, .unicode = u"\u017D"},
    {.legacy = u"\u008F", .kind = Other, .unicode = u"\uFFFD"},
    {.legacy = u"\u0090", .kind = Other, .unicode = u"\uFFFD"},
    {.legacy = u"\u0091", .kind = Other, .unicode = u"\u2018"},
    {.legacy = u"\u0092", .kind = Other, .unicode = u"\u2019"},
    {.legacy = u"\u0093", .kind = Letter, .unicode = u"\u0DBB\u0DCA\u200D\u0DAB"},
    {.legacy = u"\u0094", .kind = Other, .unicode = u"\u201D"},
    {.legacy = u"\u0095", .kind = Other, .unicode = u"x"},
    {.legacy = u"\u0096", .kind = Other, .unicode = u"\u2013"},
    {.legacy = u"\u0097", .kind = Other, .unicode = u"\u201C"},
    {.legacy = u"\u0098", .kind = Other, .unicode = u"\u201D"},
    {.legacy = u"\u0099", .kind = Other, .unicode = u"{"},
    {.legacy = u"\u009A", .kind = Other, .unicode = u"}"},
    {.legacy = u"\u009B", .kind = Letter, .unicode = u"\u0DC1\u0DCA\u200D\u0DBB\u0DD3"},
    {.legacy = u"\u009C", .kind = RepayaYansaya, .unicode = u"\u0DBB\u0DCA\u200D\u0DBA"},
    {.legacy = u"\u009D", .kind = Other, .unicode = u"\uFFFD"},
    {.legacy = u"\u009E", .kind = Other, .unicode = u"\u017E"},
    {.legacy = u"\u009F", .kind = Other, .unicode = u"\u0178"},
    {.legacy = u"\u00A1", .kind = Other, .unicode = u"\u2022"},
    {.legacy = u"\u00A2", .kind = Letter, .unicode = u"\u0DB3\u0DD2"},
    {.legacy = u"\u00A3", .kind = Letter, .unicode = u"\u0DB3\u0DD3"},
    {.legacy = u"\u00A4", .kind = Other, .unicode = u"\u2013"},
    {.legacy = u"\u00A5", .kind = Letter, .unicode = u"\u0DAF\u0DD6"},
    {.legacy = u"\u00A6", .kind = Other, .unicode = u";"},
    {.legacy = u"\u00A7", .kind = Letter, .unicode = u"\u0DAF\u0DD3"},
    {.legacy = u"\u00A8", .kind = Letter, .unicode = u"\u0DBD\u0DD4"},
    {.legacy = u"\u00AA", .kind = Letter, .unicode = u"\u0DB3\u0DD6"},
    {.legacy = u"\u00AB", .kind = Other, .unicode = u"\u00D7"},
    {.legacy = u"\u00AC", .kind = Other, .unicode = u"+"},
    {.legacy = u"\u00AD", .kind = Other, .unicode = u"\u00F7"},
    {.legacy = u"\u00AE", .kind = Letter, .unicode = u"\u0DA3"},
    {.legacy = u"\u00AF", .kind = Letter, .unicode = u"\u0DA3\u0DD2"},
    {.legacy = u"\u00B0", .kind = Letter, .unicode = u"\u0DA3\u0DD3"},
    {.legacy = u"\u00B1", .kind = Letter, .unicode = u"\u0DAF\u0DD0"},
    {.legacy = u"\u00B2", .kind = Other, .unicode = u"\u2022"},
    {.legacy = u"\u00B3", .kind = Other, .unicode = u"\u22C6"},
    {.legacy = u"\u00B4", .kind = Other, .unicode = u"\u0D95"},
    {.legacy = u"\u00B5", .kind = Other, .unicode = u"i"},
    {.legacy = u"\u00B6", .kind = Other, .unicode = u"v"},
    {.legacy = u"\u00B7", .kind = Other, .unicode = u"x"},
    {.legacy = u"\u00B8", .kind = Other, .unicode = u"I"},
    {.legacy = u"\u00B9", .kind = Other, .unicode = u"V"},
    {.legacy = u"\u00BA", .kind = Other, .unicode = u"X"},
    {.legacy = u"\u00BD", .kind = Sign, .unicode = u"\u0D83"},
    {.legacy = u"\u00BE", .kind = Repaya, .unicode = u"\u0DBB\u0DCA"},
    {.legacy = u"\u00BF", .kind = Letter, .unicode = u"\u0DC5\u0DD4"},
    {.legacy = u"\u00C0", .kind = Letter, .unicode = u"\u0DA8\u0DD2"},
    {.legacy = u"\u00C1", .kind = Letter, .unicode = u"\u0DA8\u0DD3"},
    {.legacy = u"\u00C2", .kind = Letter, .unicode = u"\u0DA1\u0DD3"},
    {.legacy = u"\u00C4", .kind = Letter, .unicode = u"\u0D9B\u0DCA"},
    {.legacy = u"\u00C5", .kind = Letter, .unicode = u"\u0D9B\u0DD2"},
    {.legacy = u"\u00C6", .kind = Letter, .unicode = u"\u0DBD\u0DD6"},
    {.legacy = u"\u00C7", .kind = Letter, .unicode = u"\u0D9B\u0DD3"},
    {.legacy = u"\u00C8", .kind = Letter, .unicode = u"\u0DAF\u0DD2"},
    {.legacy = u"\u00C9", .kind = Letter, .unicode = u"\u0DA0\u0DCA"},
    {.legacy = u"\u00CA", .kind = Letter, .unicode = u"\u0DA2\u0DCA"},
    {.legacy = u"\u00CB", .kind = Letter, .unicode = u"\u0D9A\u0DCA\u200D\u0DC2"},
    {.legacy = u"\u00CC", .kind = Other, .unicode = u"\u0D8F"},
    {.legacy = u"\u00CD", .kind = Letter, .unicode = u"\u0DBB\u0DD3"},
    {.legacy = u"\u00CE", .kind = Letter, .unicode = u"\u0DAA\u0DD2"},
    {.legacy = u"\u00CF", .kind = Other, .unicode = u"\u0D90"},
    {.legacy = u"\u00D0", .kind = Letter, .unicode = u"\u0DAA\u0DD3"},
    {.legacy = u"\u00D1", .kind = Letter, .unicode = u"\u0DA0\u0DD2"},
    {.legacy = u"\u00D2", .kind = Letter, .unicode = u"\u0DAE\u0DD3"},
    {.legacy = u"\u00D3", .kind = Letter, .unicode = u"\u0DAE\u0DD2"},
    {.legacy = u"\u00D4", .kind = Letter, .unicode = u"\u0DA2\u0DD3"},
    {.legacy = u"\u00D5", .kind = Letter, .unicode = u"\u0D9F"},
    {.legacy = u"\u00D6", .kind = Letter, .unicode = u"\u0DA0\u0DD3"},
    {.legacy = u"\u00D7", .kind = Letter, .unicode = u"\u0DA5"},
    {.legacy = u"\u00D8", .kind = Letter, .unicode = u"\u0DA4"},
    {.legacy = u"\u00D9", .kind = Letter, .unicode = u"\u0D9E\u0DCA"},
    {.legacy = u"\u00DA", .kind = Letter, .unicode = u"\u0DB5\u0DD3"},
    {.legacy = u"\u00DC", .kind = Letter, .unicode = u"\u0DA7\u0DCA"},
    {.legacy = u"\u00DD", .kind = Letter, .unicode = u"\u0DB5\u0DD2"},
    {.legacy = u"\u00DE", .kind = Letter, .unicode = u"\u0DAF\u0DCF"},
    {.legacy = u"\u00DF", .kind = Letter, .unicode = u"\u0DBB\u0DD2"},
    {.legacy = u"\u00E0", .kind = Letter, .unicode = u"\u0DA7\u0DD3"},
    {.legacy = u"\u00E1", .kind = Letter, .unicode = u"\u0DA7\u0DD2"},
    {.legacy = u"\u00E2", .kind = Letter, .unicode = u"\u0DA9\u0DCA"},
    {.legacy = u"\u00E3", .kind = Letter, .unicode = u"\u0DA9\u0DD3"},
    {.legacy = u"\u00E4", .kind = Letter, .unicode = u"\u0DA9\u0DD2"},
    {.legacy = u"\u00E5", .kind = Letter, .unicode = u"\u0DAC\u0DCA"},
    {.legacy = u"\u00E6", .kind = Other, .unicode = u"!"},
    {.legacy = u"\u00E7", .kind = Letter, .unicode = u"\u0DAC\u0DD2"},
    {.legacy = u"\u00E8", .kind = Letter, .unicode = u"\u0DB0\u0DCA"},
    {.legacy = u"\u00E9", .kind = Letter, .unicode = u"\u0DAC\u0DD3"},
    {.legacy = u"\u00EA", .kind = Letter, .unicode = u"\u0DB0\u0DD2"},
    {.legacy = u"\u00EB", .kind = Letter, .unicode = u"\u0DB0\u0DD3"},
    {.legacy = u"\u00EC", .kind = Letter, .unicode = u"\u0DB6\u0DCA", .common = u"\u0DB6\u0DD2"},
    {.legacy = u"\u00ED", .kind = Letter, .unicode = u"\u0DB6\u0DCA"},
    {.legacy = u"\u00EE", .kind = Letter, .unicode = u"\u0DB6\u0DD3"},
    {.legacy = u"\u00EF", .kind = Letter, .unicode = u"\u0DB8\u0DCA"},
    {.legacy = u"\u00F0", .kind = Letter, .unicode = u"\u0DA2\u0DD2"},
    {.legacy = u"\u00F1", .kind = Letter, .unicode = u"\u0DB8\u0DD2"},
    {.legacy = u"\u00F2", .kind = Letter, .unicode = u"\u0DB9\u0DCA"},
    {.legacy = u"\u00F3", .kind = Letter, .unicode = u"\u0DB8\u0DD3"},
    {.legacy = u"\u00F4", .kind = Letter, .unicode = u"\u0DB9\u0DD2"},
    {.legacy = u"\u00F5", .kind = Letter, .unicode = u"\u0DC0\u0DD2", .common = u"\u0DC0\u0DCA"},
    {.legacy = u"\u00F6", .kind = Letter, .unicode = u"\u0DB9\u0DD3"},
    {.legacy = u"\u00F7", .kind = Letter, .unicode = u"\u0DB3\u0DD4"},
    {.legacy = u"\u00F8", .kind = Letter, .unicode = u"\u0DAF\u0DCA\u200D\u0DBB"},
    {.legacy = u"\u00F9", .kind = Letter, .unicode = u"\u0DC0\u0DD3"},
    {.legacy = u"\u00FA", .kind = Letter, .unicode = u"\u0DC0\u0DD2"},
    {.legacy = u"\u00FB", .kind = Letter, .unicode = u"\u0DA4\u0DD4"},
    {.legacy = u"\u00FC", .kind = Letter, .unicode = u"\u0DA4\u0DD6"},
    {.legacy = u"\u00FD", .kind = Letter, .unicode = u"\u0DA1\u0DD2"},
    {.legacy = u"\u00FE", .kind = Letter, .unicode = u"\u0DA1\u0DCA"},
    {.legacy = u"\u00FF", .kind = Letter, .unicode = u"\u0DAF\u0DD4"},
};
// clang-format on

// Codes that the face draws as one letter from two keys; they win over their single codes.
// clang-format off
constexpr Code kSequences[] = {
    {.legacy = u"wd", .kind = Other, .unicode = u"\u0D86"},
    {.legacy = u"we", .kind = Other, .unicode = u"\u0D87"},
    {.legacy = u"wE", .kind = Other, .unicode = u"\u0D88"},
    {.legacy = u"W!", .kind = Other, .unicode = u"\u0D8C"},
    {.legacy = u"RD", .kind = Other, .unicode = u"\u0D8E"},
    {.legacy = u"ta", .kind = Other, .unicode = u"\u0D92"},
    {.legacy = u"T!", .kind = Other, .unicode = u"\u0D96"},
    {.legacy = u"Ta", .kind = Other, .unicode = u"\u0D95"},
    {.legacy = u"ft", .kind = Other, .unicode = u"\u0D93"},
    {.legacy = u"CI", .kind = Letter, .unicode = u"\u0D9A\u0DCA\u200D\u0DC2"},
    {.legacy = u"Cj", .kind = Letter, .unicode = u"\u0D9A\u0DCA\u200D\u0DC0"},
    {.legacy = u"JO", .kind = Letter, .unicode = u"\u0DB1\u0DCA\u200D\u0DB0"},
    {.legacy = u"CO", .kind = Letter, .unicode = u"\u0DA3"},
    {.legacy = u"`.", .kind = Letter, .unicode = u"\u0D9F"},
    {.legacy = u"`o", .kind = Letter, .unicode = u"\u0DB3"},
    {.legacy = u"`v", .kind = Letter, .unicode = u"\u0DAC"},
    {.legacy = u"`P", .kind = Letter, .unicode = u"\u0DA6"},
    {.legacy = u"`j", .kind = Letter, .unicode = u"\u0DAF\u0DCA\u200D\u0DC0"},
    {.legacy = u"`O", .kind = Letter, .unicode = u"\u0DAF\u0DCA\u200D\u0DB0"},
    {.legacy = u"re", .kind = Letter, .unicode = u"\u0DBB\u0DD4"},
    {.legacy = u"rE", .kind = Letter, .unicode = u"\u0DBB\u0DD6"},
    {.legacy = u"DD", .kind = Sign, .unicode = u"\u0DF2"},
    {.legacy = u"!!", .kind = Sign, .unicode = u"\u0DF3"},
    {.legacy = u"ff", .kind = DoubleKombuva, .unicode = u"\u0DDB"},
};
// clang-format on

constexpr char16_t kHal = u'\u0DCA';
constexpr char16_t kZwj = u'\u200D';
constexpr char16_t kAelaPilla = u'\u0DCF';
constexpr char16_t kKombuva = u'\u0DD9';
constexpr char16_t kKombuvaHal = u'\u0DDA';
constexpr char16_t kKombuvaAela = u'\u0DDC';
constexpr char16_t kKombuvaAelaHal = u'\u0DDD';
constexpr char16_t kKombuvaGayanukitta = u'\u0DDE';
constexpr char16_t kDoubleKombuva = u'\u0DDB';

// The alternative glyphs that the face offers for the same sign.
constexpr char16_t fold(char16_t code)
{
    switch (code) {
    case u'A':
        return u'a';
    case u'=':
        return u'q';
    case u'+':
        return u'Q';
    default:
        return code;
    }
}

struct Token
{
    Kind kind;
    std::u16string_view legacy;
    // The Unicode text. For letters (and repaya) a sign drawn into the same glyph is kept apart
    // in `sign`, because the reordering puts yansaya, rakaransaya and kombuva between them.
    std::u16string_view base;
    std::u16string_view sign;
    std::u16string_view commonSign; // the sign of the common tables' value, if the face differs

    bool is(std::u16string_view code) const { return legacy == code; }
    bool isYansayaOrRakaransaya() const { return kind == Yansaya || kind == Rakaransaya; }
};

constexpr bool isDependentSign(char16_t c)
{
    return c == kHal || (c >= kAelaPilla && c <= u'\u0DDF') || c == u'\u0DF2' || c == u'\u0DF3';
}

constexpr bool isHal(std::u16string_view sign)
{
    return sign.size() == 1 && sign.front() == kHal;
}

constexpr bool isAelaPilla(std::u16string_view sign)
{
    return sign.size() == 1 && sign.front() == kAelaPilla;
}

// The sign at the end of a letter's value, if there is one.
constexpr std::u16string_view signOf(std::u16string_view unicode)
{
    if (unicode.size() > 1 && isDependentSign(unicode.back()))
        return unicode.substr(unicode.size() - 1);
    return {};
}

Token makeToken(const Code &code)
{
    Token token{code.kind, code.legacy, code.unicode, {}, {}};
    if (code.kind == Letter || code.kind == Repaya) {
        token.sign = signOf(code.unicode);
        token.base = code.unicode.substr(0, code.unicode.size() - token.sign.size());
        token.commonSign = signOf(code.common);
    }
    return token;
}

const Code *findSingle(char16_t code)
{
    static const std::array<const Code *, 256> index = [] {
        std::array<const Code *, 256> table{};
        for (const Code &row : kSingleCodes)
            table[row.legacy.front()] = &row;
        return table;
    }();
    return code < index.size() ? index[code] : nullptr;
}

const Code *findSequence(std::u16string_view text)
{
    if (text.size() < 2)
        return nullptr;
    for (const Code &row : kSequences) {
        if (text.starts_with(row.legacy))
            return &row;
    }
    return nullptr;
}

// Splits the folded codes into tokens, longest match first. The views point into `codes`.
std::vector<Token> tokenize(std::u16string_view codes)
{
    std::vector<Token> tokens;
    while (!codes.empty()) {
        const Code *code = findSequence(codes);
        if (!code)
            code = findSingle(codes.front());
        if (code) {
            tokens.push_back(makeToken(*code));
            codes.remove_prefix(code->legacy.size());
        } else {
            const std::u16string_view unknown = codes.substr(0, 1);
            tokens.push_back({Other, unknown, unknown, {}, {}});
            codes.remove_prefix(1);
        }
    }
    return tokens;
}

// A consonant cluster: conjunct first halves, one consonant (possibly with a built-in sign),
// then what the face types after the consonant but draws around it: yansaya, rakaransaya and
// the repaya forms, with a hal typed before a yansaya or rakaransaya taken up as the cluster's.
struct Cluster
{
    std::u16string text;      // in logical order, without the sign
    std::u16string_view sign; // a vowel sign drawn into the consonant's glyph
    bool hal = false;         // built into the consonant's glyph or typed before a yansaya
    bool joined = false;      // ends in a yansaya or rakaransaya, which carry their own hal
    bool repaya = false;      // a repaya typed after the consonant sits on it
    std::size_t end = 0;
};

constexpr std::u16string_view kRepayaOnConsonant = u"\u0DBB\u0DCA\u200D";
constexpr std::u16string_view kYansaya = u"\u0DCA\u200D\u0DBA";

// Reads the cluster that starts at `at`. Under a kombuva the repaya code ¾ stands for ර as a
// consonant (f¾ is රේ).
std::optional<Cluster> readCluster(const std::vector<Token> &tokens, std::size_t at,
                                   bool underKombuva)
{
    std::u16string body;
    while (at < tokens.size() && tokens[at].kind == HalfConjunct)
        body += tokens[at++].base;
    if (at == tokens.size())
        return std::nullopt;
    const Token &consonant = tokens[at++];
    if (consonant.kind != Letter && consonant.kind != RepayaYansaya
        && !(underKombuva && consonant.kind == Repaya))
        return std::nullopt;
    body += consonant.base;

    Cluster cluster;
    bool repaya = false;
    bool yansayaOrRakaransaya = false;
    while (at < tokens.size()) {
        const Token &token = tokens[at];
        if (token.isYansayaOrRakaransaya()) {
            body += token.base;
            yansayaOrRakaransaya = true;
        } else if (token.kind == PostRepaya) {
            repaya = true;
        } else if (token.kind == RepayaYansaya) {
            repaya = true;
            body += kYansaya;
            yansayaOrRakaransaya = true;
        } else if (token.kind == Hal && at + 1 < tokens.size()
                   && (tokens[at + 1].isYansayaOrRakaransaya()
                       || tokens[at + 1].kind == RepayaYansaya)) {
            cluster.hal = true;
        } else {
            break;
        }
        ++at;
    }

    // The face's වි (õ) cannot stand under a kombuva and its බ් (ì) cannot stand after a
    // yansaya or rakaransaya (a hal there would close the ය or ර): there the common tables'
    // reading, ව් and බි, is the one that makes a syllable.
    std::u16string_view sign = consonant.sign;
    if (!consonant.commonSign.empty()
        && (underKombuva ? isHal(consonant.commonSign) : yansayaOrRakaransaya && isHal(sign)))
        sign = consonant.commonSign;
    if (isHal(sign))
        cluster.hal = true;
    else
        cluster.sign = sign;

    cluster.text = repaya ? std::u16string(kRepayaOnConsonant) + body : body;
    cluster.joined = yansayaOrRakaransaya;
    cluster.repaya = repaya;
    cluster.end = at;
    return cluster;
}

// Whether the token at `at` is a vowel sign (not a hal, anusvara or visarga).
bool vowelSignAt(const std::vector<Token> &tokens, std::size_t at)
{
    return at < tokens.size() && tokens[at].kind == Sign && tokens[at].base.size() == 1
        && isDependentSign(tokens[at].base.front());
}

// A hal typed before a yansaya or rakaransaya repeats the one they carry: with a vowel sign
// after the cluster it would close the syllable before its sign (ක්‍ය්ා), so there it
// goes.
bool halStays(const std::vector<Token> &tokens, const Cluster &cluster)
{
    return cluster.hal && !(cluster.joined && vowelSignAt(tokens, cluster.end));
}

// Whether a consonant cluster starts at `at`, also one under a kombuva typed before it.
bool consonantAt(const std::vector<Token> &tokens, std::size_t at)
{
    if (at >= tokens.size())
        return false;
    if (tokens[at].kind == Kombuva || tokens[at].kind == DoubleKombuva)
        return readCluster(tokens, at + 1, true).has_value();
    return tokens[at].kind == Letter || tokens[at].kind == HalfConjunct;
}

// The kombuva and whatever follows the cluster combine into one vowel sign; returns the sign
// and the index of the first token that it leaves alone. A letter drawn with its aela-pilla
// (ඳා, දා, න්‍දා) counts as the consonant with a `d` after it.
std::pair<char16_t, std::size_t> kombuvaSign(const std::vector<Token> &tokens,
                                             const Cluster &cluster)
{
    std::size_t at = cluster.end;
    auto next = [&](std::u16string_view code) { return at < tokens.size() && tokens[at].is(code); };
    if (halStays(tokens, cluster))
        return {kKombuvaHal, at};
    const bool builtInAela = isAelaPilla(cluster.sign);
    if (builtInAela || next(u"d")) {
        if (!builtInAela)
            ++at;
        if (next(u"a"))
            return {kKombuvaAelaHal, at + 1};
        return {kKombuvaAela, at};
    }
    if (next(u"!"))
        return {kKombuvaGayanukitta, at + 1};
    if (next(u"a"))
        return {kKombuvaHal, at + 1};
    return {kKombuva, at};
}

} // namespace

QString legacySinhalaToUnicode(const QString &legacy)
{
    std::u16string codes;
    codes.reserve(legacy.size());
    for (const QChar c : legacy)
        codes.push_back(fold(c.unicode()));
    const std::vector<Token> tokens = tokenize(codes);

    std::u16string out;
    std::size_t i = 0;
    // Where the last consonant cluster starts in `out`, and the token after it and the signs
    // typed after it: a repaya typed after those signs (ls_ for ර්‍කි) sits on that
    // cluster, unless one already does.
    std::optional<std::size_t> clusterStart;
    std::size_t clusterEnd = 0;
    bool clusterRepaya = false;
    auto startCluster = [&](const Cluster &cluster) {
        clusterStart = out.size();
        clusterRepaya = cluster.repaya || std::u16string_view(out).ends_with(kRepayaOnConsonant);
    };
    // Yansaya and rakaransaya typed after a sign belong to the consonant before the sign.
    auto emitYansayaAndRakaransaya = [&] {
        while (i < tokens.size() && tokens[i].isYansayaOrRakaransaya())
            out += tokens[i++].base;
    };

    while (i < tokens.size()) {
        const Token &token = tokens[i++];
        switch (token.kind) {
        case Kombuva:
        case DoubleKombuva:
            if (const std::optional<Cluster> cluster = readCluster(tokens, i, true)) {
                startCluster(*cluster);
                out += cluster->text;
                if (token.kind == DoubleKombuva) {
                    // ෛ takes no other sign; whatever the cluster carries stays in front of it.
                    out += cluster->sign;
                    if (cluster->hal)
                        out += kHal;
                    out += kDoubleKombuva;
                    i = cluster->end;
                } else {
                    const auto [sign, end] = kombuvaSign(tokens, *cluster);
                    if (!isAelaPilla(cluster->sign))
                        out += cluster->sign;
                    out += sign;
                    i = end;
                }
                clusterEnd = i;
            } else {
                out += token.base;
            }
            break;
        case Letter:
        case HalfConjunct:
        case RepayaYansaya:
            if (const std::optional<Cluster> cluster = readCluster(tokens, i - 1, false)) {
                startCluster(*cluster);
                out += cluster->text;
                if (halStays(tokens, *cluster))
                    out += kHal;
                out += cluster->sign;
                i = clusterEnd = cluster->end;
            } else {
                // A conjunct first half with no consonant after it.
                out += token.base;
            }
            break;
        case Sign:
        case Hal: {
            const bool afterCluster = i - 1 == clusterEnd;
            emitYansayaAndRakaransaya();
            out += token.base;
            if (afterCluster)
                clusterEnd = i;
            break;
        }
        case Repaya:
            out += token.base;
            out += token.sign;
            if (consonantAt(tokens, i))
                out += kZwj;
            break;
        case PostRepaya:
            // Typed after a cluster's signs it sits on that cluster; with no consonant before
            // it, there is nothing for it to sit on.
            if (clusterStart && clusterEnd == i - 1 && !clusterRepaya) {
                out.insert(*clusterStart, kRepayaOnConsonant);
                clusterRepaya = true;
            } else {
                out += token.legacy;
            }
            break;
        case Yansaya:
        case Rakaransaya:
        case Other:
            out += token.base;
            break;
        }
    }
    return QString::fromStdU16String(out);
}

} // namespace kelora
