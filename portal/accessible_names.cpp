// English names of the portal window's picture buttons and title-strip images. A name says
// what the button opens, which its picture shows and its control name often does not (the
// button named `lankadeepa` opens the Dinamina newspaper).
#include "portal/accessible_names.h"

#include "portal/link_catalogue.h"

namespace kelora {

namespace {

using namespace Qt::StringLiterals;

struct AccessibleName
{
    QLatin1StringView control;
    QLatin1StringView name;
    QLatin1StringView description = {}; // link buttons take their address instead
};

// clang-format off
constexpr AccessibleName kNames[] = {
    {.control = "Command1"_L1, .name = "Rivira newspaper"_L1},
    {.control = "Command2"_L1, .name = "Government Information Centre"_L1},
    {.control = "Command3"_L1, .name = "Budusarana newspaper"_L1},
    {.control = "Command4"_L1, .name = "Irudina newspaper"_L1},
    {.control = "Command5"_L1, .name = "Kapruka English-Sinhala dictionary"_L1},
    {.control = "Command6"_L1, .name = "Wijeya newspapers"_L1},
    {.control = "Command7"_L1, .name = "Lankadeepa newspaper"_L1},
    {.control = "Command8"_L1, .name = "Kelora web site"_L1},
    {.control = "Command9"_L1, .name = "News 1st"_L1},
    {.control = "Command10"_L1, .name = "Ada Derana Sinhala news"_L1},
    {.control = "Command11"_L1, .name = "Government Gazette in the Dinamina newspaper"_L1},
    {.control = "Command12"_L1, .name = "Encyclopaedia Britannica"_L1},
    {.control = "Command13"_L1, .name = "Discovery Kids"_L1},
    {.control = "Command14"_L1, .name = "National Geographic Kids"_L1},
    {.control = "Command15"_L1, .name = "SchoolNet Sri Lanka"_L1},
    {.control = "Command17"_L1, .name = "Online English lessons"_L1},
    {.control = "Command18"_L1, .name = "Webmath"_L1},
    {.control = "Command19"_L1, .name = "Public administration circulars"_L1},
    {.control = "Command20"_L1, .name = "skoool Sri Lanka"_L1},
    {.control = "Command21"_L1, .name = "Ketapath Pawura"_L1},
    {.control = "Command22"_L1, .name = "Madura English-Sinhala dictionary"_L1},
    {.control = "Command23"_L1, .name = "Danuma"_L1},
    {.control = "Command24"_L1, .name = "Sinhala Wikipedia"_L1},
    {.control = "Command25"_L1, .name = "Starfall reading lessons"_L1},
    {.control = "Command26"_L1, .name = "550 Jataka stories"_L1},
    {.control = "Command27"_L1, .name = "Wedananasala medical information"_L1},
    {.control = "Command28"_L1, .name = "Vidunena A/L science"_L1},
    {.control = "Command29"_L1, .name = "National Institute of Education"_L1},
    {.control = "Command30"_L1, .name = "Lovada Sangarawa"_L1},
    {.control = "Command31"_L1, .name = "Sirith Maldama"_L1},
    {.control = "Command32"_L1, .name = "Subhashithaya"_L1},
    {.control = "Command33"_L1, .name = "O/L Science II (2009)"_L1},
    {.control = "Command34"_L1, .name = "O/L Mathematics I (2009)"_L1},
    {.control = "Command35"_L1, .name = "Learn Sinhala"_L1},
    {.control = "Command36"_L1, .name = "O/L Mathematics II (2009)"_L1},
    {.control = "Command37"_L1, .name = "O/L Science I (2009)"_L1},
    {.control = "Command38"_L1, .name = "A/L Agriculture"_L1},
    {.control = "Command39"_L1, .name = "Department of Examinations"_L1},
    {.control = "Command40"_L1, .name = "A Sinhala novelist's works"_L1},
    {.control = "Command41"_L1, .name = "Tripitaka"_L1},
    {.control = "Command42"_L1, .name = "Ape Daham Pasala Dhamma school"_L1},
    {.control = "Command43"_L1, .name = "About Kelora"_L1, .description = "Shows who made Kelora"_L1},
    {.control = "lakbima"_L1, .name = "Lakbima newspaper"_L1},
    {.control = "lankadeepa"_L1, .name = "Dinamina newspaper"_L1},
    {.control = "rivira"_L1, .name = "Divaina newspaper"_L1},
    {.control = "silumina"_L1, .name = "Vidusara newspaper"_L1},
    {.control = "siyatha"_L1, .name = "Silumina newspaper"_L1},
    {.control = "Image4"_L1, .name = "Close Kelora"_L1, .description = "Ends the program"_L1},
    {.control = "Image6"_L1, .name = "Minimise Kelora"_L1, .description = "Minimises the window to the task bar"_L1},
};
// clang-format on

} // namespace

AccessibleText portalAccessibleText(const ControlSpec &control)
{
    for (const AccessibleName &row : kNames) {
        if (row.control != control.name)
            continue;
        if (const LinkEntry *link = findLink(control.name))
            return {QString(row.name), linkAddress(*link)};
        return {QString(row.name), QString(row.description)};
    }
    return {};
}

} // namespace kelora
