// SPDX-License-Identifier: GPL-3.0-or-later
// The portal window's handlers, where they are bound, and the timers its clock runs.
#include "portal/portal_window.h"

#include "model/environment.h"
#include "model/form.h"
#include "portal/accessible_names.h"
#include "portal/animations.h"
#include "portal/legacy_sinhala.h"
#include "portal/link_catalogue.h"
#include "portal/links.h"
#include "portal/portal_clock.h"
#include "portal/portal_spec.h"

#include <QStringView>

#include <vector>

namespace kelora {

namespace {

// The way to the about window.
void aboutClick(Form &portal, Control *)
{
    Environment &environment = portal.environment();
    environment.Hide(WindowId::Frmkel);
    environment.Show(WindowId::Form2);
}

// The close image ends the program; nothing is asked first.
void closeClick(Form &portal, Control *)
{
    portal.environment().End();
}

// The minimise image: the window ends minimised, its task bar button retitled.
void minimiseClick(Form &portal, Control *)
{
    Environment &environment = portal.environment();
    environment.Hide(WindowId::Frmkel);
    environment.Show(WindowId::Frmkel);
    Form &window = environment.Get(WindowId::Frmkel);
    window.setCaption(QStringLiteral("Kelora 2.00"));
    window.setWindowStateValue(1);
}

// Each link button's press and pointer move, bound to its row of the link catalogue, after
// the window's other bindings.
std::vector<Binding> withLinkButtons(std::vector<Binding> bindings)
{
    for (const LinkEntry &link : kLinkCatalogue) {
        bindings.push_back({.control = link.controlName,
                            .event = Event::Click,
                            .handler = [&link](Form &portal, Control *) {
                                launch_url(link, portal.environment().platform());
                            }});
        bindings.push_back({.control = link.controlName,
                            .event = Event::MouseMove,
                            .handler = [&link](Form &, Control *button) {
                                button->setCaption(QString(link.hoverText));
                            }});
    }
    return bindings;
}

// The readout and the emblem change nothing but the window's looks, so the portal's clock runs
// their ticks, just after each second while the window is seen. They run in description order,
// as the window would start them: the emblem's hide before its show.
constexpr QStringView kClockTimers[] = {u"Timer3", u"Timer2", u"Timer1"};

void makeClock(Form &portal)
{
    new PortalClock(portal, kClockTimers); // the window's child
}

// Without the legacy display face the captions are painted as Unicode Sinhala.
constexpr FaceSubstitute kFaceSubstitutes[] = {
    {.face = QLatin1StringView("Mg-Palingu Bold"),
     .family = QLatin1StringView("Noto Sans Sinhala"),
     .weight = 700,
     .convert = legacySinhalaToUnicode},
};

} // namespace

const WindowDefinition &portalWindow()
{
    // Timer4 has no handler and never wakes the program.
    // clang-format off
    static const std::vector<Binding> bindings = withLinkButtons({
        {.control = QLatin1StringView(), .event = Event::MouseMove, .handler = clearCaptions},
        {.control = QLatin1StringView("Command43"), .event = Event::Click, .handler = aboutClick},
        {.control = QLatin1StringView("Image4"), .event = Event::Click, .handler = closeClick},
        {.control = QLatin1StringView("Image6"), .event = Event::Click, .handler = minimiseClick},
        {.control = QLatin1StringView("Timer1"), .event = Event::Timer, .handler = dateTimeTick},
        {.control = QLatin1StringView("Timer2"), .event = Event::Timer, .handler = showEmblem},
        {.control = QLatin1StringView("Timer3"), .event = Event::Timer, .handler = hideEmblem},
        // The credit line keeps its exact schedule in every state: it drives the hand-over.
        {.control = QLatin1StringView("Timer5"), .event = Event::Timer, .handler = creditLineStep},
    });
    // clang-format on
    static const WindowDefinition definition{.id = WindowId::Frmkel,
                                             .spec = portalSpec(),
                                             .bindings = bindings,
                                             .accessibleTextFor = portalAccessibleText,
                                             .faceSubstitutes = kFaceSubstitutes,
                                             .setUp = makeClock};
    return definition;
}

} // namespace kelora
