// SPDX-License-Identifier: GPL-3.0-or-later
// The portal window's timer handlers.
#include "portal/animations.h"

#include "model/environment.h"
#include "model/form.h"
#include "model/platform.h"
#include "portal/portal_spec.h"
#include "portal/readout_text.h"

namespace kelora {

void dateTimeTick(Form &portal, Control *)
{
    // One reading of the clock for both texts, so that around midnight the date and the time
    // are of the same day. Setting a caption to the text it already has repaints nothing, so
    // most ticks change nothing on the screen.
    const QDateTime now = portal.environment().platform().now();
    const QLocale locale;
    portal.at(Frmkel::Label2).setCaption(readoutDate(locale, now.date()));
    portal.at(Frmkel::Label3).setCaption(readoutTime(locale, now.time()));
}

void showEmblem(Form &portal, Control *)
{
    portal.at(Frmkel::Image1).setVisible(true);
}

void hideEmblem(Form &portal, Control *)
{
    portal.at(Frmkel::Image1).setVisible(false);
}

void creditLineStep(Form &portal, Control *)
{
    Control &line = portal.at(Frmkel::Label1);
    const float width = line.width();
    if (line.left() <= -width) {
        // The line starts again far to the right: at the splash window's outer width in twips,
        // taken as centimetres. Reading that width loads the splash window, hidden, whose
        // hand-over then shows this window.
        const int splashWidth = portal.environment().Get(WindowId::Form1).outerWidthTwips();
        line.setLeft(float(splashWidth));
    } else {
        line.move(line.left() - 10.0f);
    }
}

} // namespace kelora
