// SPDX-License-Identifier: GPL-3.0-or-later
// The link catalogue: the address and the legacy-Sinhala hover caption of each link button.
#include "portal/link_catalogue.h"

#include <algorithm>
#include <iterator>

namespace kelora {

std::span<const LinkEntry> linkCatalogue()
{
    return kLinkCatalogue;
}

const LinkEntry *findLink(QAnyStringView controlName)
{
    const auto it = std::find_if(std::begin(kLinkCatalogue), std::end(kLinkCatalogue),
                                 [&](const LinkEntry &entry) {
                                     return QAnyStringView::equal(entry.controlName, controlName);
                                 });
    return it == std::end(kLinkCatalogue) ? nullptr : &*it;
}

QString linkAddress(const LinkEntry &entry)
{
    return QStringLiteral("http://") + entry.host + entry.path;
}

// Parsed from the address as written, so that a query or an escape in the path stays what it
// is: a path set in decoded form would take "?" and "%" as characters of the path and escape them.
QUrl linkUrl(const LinkEntry &entry)
{
    return QUrl(linkAddress(entry), QUrl::StrictMode);
}

QString linkCommandLine(const LinkEntry &entry)
{
    return QString(entry.commandWord) + u' ' + linkAddress(entry);
}

} // namespace kelora
