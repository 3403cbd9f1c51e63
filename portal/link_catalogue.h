// The link catalogue: which address each of the portal's 46 link buttons opens and which
// Sinhala caption it takes under the pointer.
#pragma once

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QString>

#include <span>

namespace kelora {

struct LinkEntry
{
    QLatin1StringView controlName; // the link button, e.g. "Command5"
    QLatin1StringView commandWord; // "Explorer" ("explorer" for Command21)
    QLatin1StringView host;        // e.g. "www.lankadeepa.lk"
    QLatin1StringView path;        // after the host: "/" or "/sinhala/", empty for Command22
    QLatin1StringView hoverText;   // legacy Sinhala font codes, every one below U+0100
};

// The 46 rows, in order of control name.
std::span<const LinkEntry> linkCatalogue();

// The row of a link button, or nullptr for any other control name.
const LinkEntry *findLink(QAnyStringView controlName);

// "http://" + host + path.
QString linkAddress(const LinkEntry &entry);

// The command word, one space and the address, nothing else.
QString linkCommandLine(const LinkEntry &entry);

} // namespace kelora
