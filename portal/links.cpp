// SPDX-License-Identifier: GPL-3.0-or-later
// Press and hover handling shared by all 46 link buttons; each differs only in its row of the
// link catalogue.
#include "portal/links.h"

#include "model/environment.h"
#include "model/form.h"
#include "model/platform.h"
#include "model/runtime_error.h"
#include "portal/link_catalogue.h"

namespace kelora {

namespace {

// Minimised and activated: the started program's first window opens in that state where the
// desktop has one.
constexpr int kShowMinimized = 2;

} // namespace

void launch_url(const LinkEntry &entry, Platform &platform)
{
    const QString commandLine = linkCommandLine(entry);
    QString error;
    if (!platform.startProgram(commandLine, kShowMinimized, &error))
        throw RuntimeError(ErrorNumber::FileNotFound,
                           QStringLiteral("File not found: %1 (%2)").arg(commandLine, error));
}

void linkClick(Form &portal, Control *button)
{
    if (const LinkEntry *entry = findLink(button->name()))
        launch_url(*entry, portal.environment().platform());
}

void linkMouseMove(Form &, Control *button)
{
    if (const LinkEntry *entry = findLink(button->name()))
        button->setCaption(QString(entry->hoverText));
}

void clearCaptions(Form &portal, Control *)
{
    for (Control &control : portal.controls()) {
        if (findLink(control.name()))
            control.setCaption(QString());
    }
}

} // namespace kelora
