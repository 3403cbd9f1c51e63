// SPDX-License-Identifier: GPL-3.0-or-later
// The link catalogue: which address each of the portal's 46 link buttons opens and which
// Sinhala caption it takes under the pointer.
#pragma once

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QString>
#include <QUrl>

#include <iterator>
#include <span>

namespace kelora {

// One row per link button. Every field is a Latin-1 view of a string literal, so a row owns
// nothing, stays valid for the whole run and can sit in a constexpr array. The helpers read a row
// as it stands: linkAddress joins host and path, linkUrl parses that address, and linkCommandLine
// puts the command word and one space in front of it. The hover text goes only to the caption.
struct LinkEntry
{
    // This is the key findLink compares with QAnyStringView::equal, so a name matches only exactly
    // as written. The first equal row wins, and each name here occurs in one row only. The names
    // are those of the portal spec's picture buttons, so a row joins its button by name. Command43
    // is a picture button there but has no row here, so findLink returns nullptr for it.
    QLatin1StringView controlName; // the link button, e.g. "Command5"
    QLatin1StringView commandWord; // "Explorer" ("explorer" for Command21)
    QLatin1StringView host;        // e.g. "www.lankadeepa.lk"
    QLatin1StringView path;        // after the host: "/" or "/sinhala/", empty for Command22
    // These are the legacy face's codes, one per character, in visual order. A Latin-1 view can
    // hold them because each is below U+0100, and each hex escape stands for a single code. Only
    // painting turns them into Unicode Sinhala, through legacySinhalaToUnicode; a caption set from
    // this field keeps these codes. Many rows share one text; for example, Command1, Command3,
    // Command4, Command6, Command7, Command8 and the five rows without a number all carry the same
    // one.
    QLatin1StringView hoverText;   // legacy Sinhala font codes, every one below U+0100
};

namespace link_catalogue_literals {
using namespace Qt::StringLiterals;
// This is the command word of 45 rows, all but Command21. It and the table sit in
// link_catalogue_literals so that the using-directive for the _L1 literals stays out of kelora.
// Only kLinkCatalogue is brought into kelora, below.
inline constexpr auto kExplorer = "Explorer"_L1;

// The hover texts are the codes of the legacy Sinhala face, byte for byte. The VSoft pages
// (Command30 to Command37) are one site; Command33 and Command37 open the same page, and so do
// Command11 and lankadeepa.
// clang-format off
inline constexpr LinkEntry kLinkCatalogue[] = {
    {.controlName = "Command1"_L1, .commandWord = kExplorer, .host = "www.rivira.lk"_L1, .path = "/"_L1, .hoverText = "mqj;am;"_L1},
    {.controlName = "Command2"_L1, .commandWord = kExplorer, .host = "www.gic.gov.lk"_L1, .path = "/"_L1, .hoverText = "1919"_L1},
    {.controlName = "Command3"_L1, .commandWord = kExplorer, .host = "www.lakehouse.lk"_L1, .path = "/budusarana/"_L1, .hoverText = "mqj;am;"_L1},
    {.controlName = "Command4"_L1, .commandWord = kExplorer, .host = "www.irudina.lk"_L1, .path = "/"_L1, .hoverText = "mqj;am;"_L1},
    {.controlName = "Command5"_L1, .commandWord = kExplorer, .host = "www.kapruka.com"_L1, .path = "/dictionary/EnglishToSinhala.jsp/"_L1, .hoverText = "Y\xECO fldaIh"_L1},
    {.controlName = "Command6"_L1, .commandWord = kExplorer, .host = "www.wijeya.lk"_L1, .path = "/"_L1, .hoverText = "mqj;am;"_L1},
    {.controlName = "Command7"_L1, .commandWord = kExplorer, .host = "www.lankadeepa.lk"_L1, .path = "/"_L1, .hoverText = "mqj;am;"_L1},
    {.controlName = "Command8"_L1, .commandWord = kExplorer, .host = "www.kelora.lk"_L1, .path = "/"_L1, .hoverText = "mqj;am;"_L1},
    {.controlName = "Command9"_L1, .commandWord = kExplorer, .host = "www.newsfirst.lk"_L1, .path = "/"_L1, .hoverText = "mqj;a"_L1},
    {.controlName = "Command10"_L1, .commandWord = kExplorer, .host = "www.adaderana.lk"_L1, .path = "/sinhala/"_L1, .hoverText = "mqj;a"_L1},
    {.controlName = "Command11"_L1, .commandWord = kExplorer, .host = "www.dinamina.lk"_L1, .path = "/"_L1, .hoverText = ".ei\xDC m;%h"_L1},
    {.controlName = "Command12"_L1, .commandWord = kExplorer, .host = "www.britannica.com"_L1, .path = "/"_L1, .hoverText = "\xFAYaj fldaIh"_L1},
    {.controlName = "Command13"_L1, .commandWord = kExplorer, .host = "kids.discovery.com"_L1, .path = "/"_L1, .hoverText = "\xFAoHdj"_L1},
    {.controlName = "Command14"_L1, .commandWord = kExplorer, .host = "www.nationalgeographic.com"_L1, .path = "/kids/"_L1, .hoverText = "N+f.da,h "_L1},
    {.controlName = "Command15"_L1, .commandWord = kExplorer, .host = "www.schoolnet.lk"_L1, .path = "/"_L1, .hoverText = "fj\xEC wv\xFAh"_L1},
    {.controlName = "Command17"_L1, .commandWord = kExplorer, .host = "www.1-language.com"_L1, .path = "/"_L1, .hoverText = "bx.%Sis"_L1},
    {.controlName = "Command18"_L1, .commandWord = kExplorer, .host = "www.webmath.com"_L1, .path = "/"_L1, .hoverText = ".Ks;h"_L1},
    {.controlName = "Command19"_L1, .commandWord = kExplorer, .host = "www.pubad.gov.lk"_L1, .path = "/"_L1, .hoverText = "pl% f,aLK"_L1},
    {.controlName = "Command20"_L1, .commandWord = kExplorer, .host = "www.skoool.lk"_L1, .path = "/"_L1, .hoverText = "\xFAoHdj .Ks;h"_L1},
    {.controlName = "Command21"_L1, .commandWord = "explorer"_L1, .host = "www.ketapathpawura.lk"_L1, .path = "/"_L1, .hoverText = "isxy,"_L1},
    {.controlName = "Command22"_L1, .commandWord = kExplorer, .host = "www.maduraonline.com"_L1, .path = ""_L1, .hoverText = "Y\xECO fldaIh"_L1},
    {.controlName = "Command23"_L1, .commandWord = kExplorer, .host = "www.danuma.lk"_L1, .path = "/"_L1, .hoverText = "idudkH oekqu"_L1},
    {.controlName = "Command24"_L1, .commandWord = kExplorer, .host = "si.wikipedia.org"_L1, .path = "/"_L1, .hoverText = "\xFAYaj fldaIh"_L1},
    {.controlName = "Command25"_L1, .commandWord = kExplorer, .host = "www.starfall.com"_L1, .path = "/"_L1, .hoverText = "bx.%Sis"_L1},
    {.controlName = "Command26"_L1, .commandWord = kExplorer, .host = "www.jathakakatha.org"_L1, .path = "/newhome/"_L1, .hoverText = "nqoaO O\xBEuh"_L1},
    {.controlName = "Command27"_L1, .commandWord = kExplorer, .host = "www.wedananasala.lk"_L1, .path = "/sinhala/"_L1, .hoverText = "ffjoH Wmfoia"_L1},
    {.controlName = "Command28"_L1, .commandWord = kExplorer, .host = "www.vidunena.lk"_L1, .path = "/"_L1, .hoverText = "\xFAoHdj"_L1},
    {.controlName = "Command29"_L1, .commandWord = kExplorer, .host = "www.nie.lk"_L1, .path = "/"_L1, .hoverText = "cd;sl wOHdmk wdh;kh"_L1},
    {.controlName = "Command30"_L1, .commandWord = kExplorer, .host = "www.vsoft.lk"_L1, .path = "/lowedasangarawa.php"_L1, .hoverText = "f,dajev i.rdj"_L1},
    {.controlName = "Command31"_L1, .commandWord = kExplorer, .host = "www.vsoft.lk"_L1, .path = "/sirithmaldama.php"_L1, .hoverText = "isrs;a u,aou"_L1},
    {.controlName = "Command32"_L1, .commandWord = kExplorer, .host = "www.vsoft.lk"_L1, .path = "/subhasithaya.php"_L1, .hoverText = "iqNdIs;h"_L1},
    {.controlName = "Command33"_L1, .commandWord = kExplorer, .host = "www.vsoft.lk"_L1, .path = "/olsciencs1.php"_L1, .hoverText = "\xFAoHdj"_L1},
    {.controlName = "Command34"_L1, .commandWord = kExplorer, .host = "www.vsoft.lk"_L1, .path = "/olmaths1.php"_L1, .hoverText = ".Ks;h"_L1},
    {.controlName = "Command35"_L1, .commandWord = kExplorer, .host = "www.vsoft.lk"_L1, .path = "/kid/"_L1, .hoverText = "isxy,"_L1},
    {.controlName = "Command36"_L1, .commandWord = kExplorer, .host = "www.vsoft.lk"_L1, .path = "/olmaths2.php"_L1, .hoverText = ".Ks;h"_L1},
    {.controlName = "Command37"_L1, .commandWord = kExplorer, .host = "www.vsoft.lk"_L1, .path = "/olsciencs1.php"_L1, .hoverText = "\xFAoHdj"_L1},
    {.controlName = "Command38"_L1, .commandWord = kExplorer, .host = "www.agridept.gov.lk"_L1, .path = "/sinhala/index.php"_L1, .hoverText = "lDIs l\xBEuh"_L1},
    {.controlName = "Command39"_L1, .commandWord = kExplorer, .host = "www.doenets.lk"_L1, .path = "/exam/"_L1, .hoverText = "\xF5Nd. m%;sM,"_L1},
    {.controlName = "Command40"_L1, .commandWord = kExplorer, .host = "www.martinwickramasinghe.info"_L1, .path = "/sinhala/index.htm"_L1, .hoverText = "isxy, idys;H"_L1},
    {.controlName = "Command41"_L1, .commandWord = kExplorer, .host = "www.tipitaka.org"_L1, .path = "/sinh/"_L1, .hoverText = "nqoaO O\xBEuh"_L1},
    {.controlName = "Command42"_L1, .commandWord = kExplorer, .host = "www.apedahampasala.lk"_L1, .path = "/"_L1, .hoverText = "nqoaO O\xBEuh"_L1},
    {.controlName = "lakbima"_L1, .commandWord = kExplorer, .host = "www.lakbima.lk"_L1, .path = "/"_L1, .hoverText = "mqj;am;"_L1},
    {.controlName = "lankadeepa"_L1, .commandWord = kExplorer, .host = "www.dinamina.lk"_L1, .path = "/"_L1, .hoverText = "mqj;am;"_L1},
    {.controlName = "rivira"_L1, .commandWord = kExplorer, .host = "www.divaina.com"_L1, .path = "/"_L1, .hoverText = "mqj;am;"_L1},
    {.controlName = "silumina"_L1, .commandWord = kExplorer, .host = "www.vidusara.com"_L1, .path = "/"_L1, .hoverText = "mqj;am;"_L1},
    {.controlName = "siyatha"_L1, .commandWord = kExplorer, .host = "www.silumina.lk"_L1, .path = "/"_L1, .hoverText = "mqj;am;"_L1},
};
// clang-format on
} // namespace link_catalogue_literals

using link_catalogue_literals::kLinkCatalogue;
// This holds the table at the 46 rows that linkCatalogue's comment counts on. Adding or dropping a
// row stops the build here until the figure is changed. The table is inline constexpr, so every
// file that includes this header sees the one array that linkCatalogue's span and findLink walk.
static_assert(std::size(kLinkCatalogue) == 46);

// The 46 rows, in order of control name.
std::span<const LinkEntry> linkCatalogue();

// The row of a link button, or nullptr for any other control name.
const LinkEntry *findLink(QAnyStringView controlName);

// "http://" + host + path.
QString linkAddress(const LinkEntry &entry);
// The same address as a URL, its path, query and escapes as written; invalid where the address
// is not a well-formed one.
QUrl linkUrl(const LinkEntry &entry);

// The command word, one space and the address, nothing else.
QString linkCommandLine(const LinkEntry &entry);

} // namespace kelora
