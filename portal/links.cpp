// SPDX-License-Identifier: GPL-3.0-or-later
// The launch of a link button's site, and the move over the bare window that clears every
// hover caption.
#include "portal/links.h"

#include "model/form.h"
#include "model/platform.h"
#include "model/runtime_error.h"
#include "portal/link_catalogue.h"

namespace kelora {

void launch_url(const LinkEntry &entry, Platform &platform)
{
    const LaunchRequest request{.commandLine = linkCommandLine(entry), .address = linkUrl(entry)};
    QString error;
    if (!platform.startProgram(request, &error))
        throw RuntimeError(
            ErrorNumber::FileNotFound,
            QStringLiteral("File not found: %1 (%2)").arg(request.commandLine, error));
}

void clearCaptions(Form &portal, Control *)
{
    // The link buttons are the window's only controls with a pointer-move handler, and the
    // only ones a move captions.
    for (Control &control : portal.controls()) {
        if (control.handles(Event::MouseMove))
            control.setCaption(QString());
    }
}

} // namespace kelora
