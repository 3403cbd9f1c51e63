// SPDX-License-Identifier: GPL-3.0-or-later
// Names of the portal window's picture buttons and title-strip images, in English and through
// the program's translation. A name says what the button opens, which its picture shows and
// its control name often does not (the button named `lankadeepa` opens the Dinamina newspaper).
#include "portal/accessible_names.h"

#include "portal/link_catalogue.h"

#include <QCoreApplication>

namespace kelora {

namespace {

using namespace Qt::StringLiterals;

// The translation context of every text below.
constexpr char kContext[] = "PortalNames";

// One row of the name table, matched to a control by its name. Both texts are only source strings
// marked for translation under kContext; they are translated each time they are looked up, so the
// table stays a compile-time constant and every call reads in the language installed at that
// moment.
struct AccessibleName
{
    // Compared with ControlSpec::name for equality, so it must match the description's control
    // name exactly, case included.
    QLatin1StringView control;
    const char *name;
    // Left null in most rows; a control whose row has none and that is not in the link catalogue
    // gets an empty description.
    const char *description = nullptr; // link buttons take their address instead
};

// clang-format off
constexpr AccessibleName kNames[] = {
    {.control = "Command1"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Rivira newspaper")},
    {.control = "Command2"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Government Information Centre")},
    {.control = "Command3"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Budusarana newspaper")},
    {.control = "Command4"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Irudina newspaper")},
    {.control = "Command5"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Kapruka English-Sinhala dictionary")},
    {.control = "Command6"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Wijeya newspapers")},
    {.control = "Command7"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Lankadeepa newspaper")},
    {.control = "Command8"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Kelora web site")},
    {.control = "Command9"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "News 1st")},
    {.control = "Command10"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Ada Derana Sinhala news")},
    {.control = "Command11"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Government Gazette in the Dinamina newspaper")},
    {.control = "Command12"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Encyclopaedia Britannica")},
    {.control = "Command13"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Discovery Kids")},
    {.control = "Command14"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "National Geographic Kids")},
    {.control = "Command15"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "SchoolNet Sri Lanka")},
    {.control = "Command17"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Online English lessons")},
    {.control = "Command18"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Webmath")},
    {.control = "Command19"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Public administration circulars")},
    {.control = "Command20"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "skoool Sri Lanka")},
    {.control = "Command21"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Ketapath Pawura")},
    {.control = "Command22"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Madura English-Sinhala dictionary")},
    {.control = "Command23"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Danuma")},
    {.control = "Command24"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Sinhala Wikipedia")},
    {.control = "Command25"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Starfall reading lessons")},
    {.control = "Command26"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "550 Jataka stories")},
    {.control = "Command27"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Wedananasala medical information")},
    {.control = "Command28"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Vidunena A/L science")},
    {.control = "Command29"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "National Institute of Education")},
    {.control = "Command30"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Lovada Sangarawa")},
    {.control = "Command31"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Sirith Maldama")},
    {.control = "Command32"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Subhashithaya")},
    {.control = "Command33"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "O/L Science II (2009)")},
    {.control = "Command34"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "O/L Mathematics I (2009)")},
    {.control = "Command35"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Learn Sinhala")},
    {.control = "Command36"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "O/L Mathematics II (2009)")},
    {.control = "Command37"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "O/L Science I (2009)")},
    {.control = "Command38"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "A/L Agriculture")},
    {.control = "Command39"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Department of Examinations")},
    {.control = "Command40"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "A Sinhala novelist's works")},
    {.control = "Command41"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Tripitaka")},
    {.control = "Command42"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Ape Daham Pasala Dhamma school")},
    {.control = "Command43"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "About Kelora"), .description = QT_TRANSLATE_NOOP("PortalNames", "Shows who made Kelora")},
    {.control = "lakbima"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Lakbima newspaper")},
    {.control = "lankadeepa"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Dinamina newspaper")},
    {.control = "rivira"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Divaina newspaper")},
    {.control = "silumina"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Vidusara newspaper")},
    {.control = "siyatha"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Silumina newspaper")},
    {.control = "Image4"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Close Kelora"), .description = QT_TRANSLATE_NOOP("PortalNames", "Ends the program")},
    {.control = "Image6"_L1, .name = QT_TRANSLATE_NOOP("PortalNames", "Minimise Kelora"), .description = QT_TRANSLATE_NOOP("PortalNames", "Minimises the window to the task bar")},
};
// clang-format on

} // namespace

// Finds the control's row by a straight scan of kNames and returns the translated name with a
// description. The description is the link catalogue's address for that control name when the
// catalogue has one, else the row's translated description, else empty. A control without a row
// gets an empty name and description, which the window takes to mean it names nothing for that
// control.
AccessibleText portalAccessibleText(const ControlSpec &control)
{
    for (const AccessibleName &row : kNames) {
        // The first row whose control name matches is used, so a second row with the same name
        // would never be reached.
        if (row.control != control.name)
            continue;
        // Where no translation for kContext is installed, QCoreApplication::translate returns the
        // English source text, so the name is never empty for a matched row.
        const QString name = QCoreApplication::translate(kContext, row.name);
        // The catalogue is asked before the row's own description is looked at, so for a control
        // that has both, the link address is what assistive technology reads.
        if (const LinkEntry *link = findLink(control.name))
            return {name, linkAddress(*link)};
        // Reached only when the catalogue has no link of this name; a null description turns into
        // an empty string here, not a translated one.
        return {name,
                row.description ? QCoreApplication::translate(kContext, row.description)
                                : QString()};
    }
    // Controls missing from the table, such as decorative images or any button with no row, fall
    // through to an empty name and description.
    return {};
}

} // namespace kelora
