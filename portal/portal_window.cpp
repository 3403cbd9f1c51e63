// The portal window's handlers and where they are bound.
#include "portal/portal_window.h"

#include "model/environment.h"
#include "model/font_spec.h"
#include "model/form.h"
#include "portal/accessible_names.h"
#include "portal/animations.h"
#include "portal/legacy_sinhala.h"
#include "portal/link_catalogue.h"
#include "portal/links.h"
#include "portal/portal_spec.h"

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

struct Binding
{
    QLatin1StringView control;
    Event event;
    Handler handler;
};

// clang-format off
constexpr Binding kBindings[] = {
    {QLatin1StringView("Command43"), Event::Click, aboutClick},
    {QLatin1StringView("Image4"), Event::Click, closeClick},
    {QLatin1StringView("Image6"), Event::Click, minimiseClick},
    {QLatin1StringView("Timer1"), Event::Timer, dateTimeTick},
    {QLatin1StringView("Timer2"), Event::Timer, showEmblem},
    {QLatin1StringView("Timer3"), Event::Timer, hideEmblem},
    {QLatin1StringView("Timer5"), Event::Timer, creditLineStep},
};
// clang-format on

Handler handlerFor(const ControlSpec *control, Event event)
{
    if (!control)
        return event == Event::MouseMove ? clearCaptions : nullptr;
    if (findLink(control->name)) {
        if (event == Event::Click)
            return linkClick;
        if (event == Event::MouseMove)
            return linkMouseMove;
        return nullptr;
    }
    for (const Binding &binding : kBindings) {
        if (binding.control == control->name && binding.event == event)
            return binding.handler;
    }
    return nullptr;
}

} // namespace

const WindowDefinition &portalWindow()
{
    // Without the legacy display face the captions are painted as Unicode Sinhala.
    static const bool registered = [] {
        registerFaceSubstitute({.face = QLatin1StringView("Mg-Palingu Bold"),
                                .family = QLatin1StringView("Noto Sans Sinhala"),
                                .weight = 700,
                                .convert = legacySinhalaToUnicode});
        return true;
    }();
    Q_UNUSED(registered);
    static const WindowDefinition definition{WindowId::Frmkel, portalSpec(), handlerFor,
                                             portalAccessibleText};
    return definition;
}

} // namespace kelora
