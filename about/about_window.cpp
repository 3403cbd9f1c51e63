// The about window's one handler: its button leads back to the portal window.
#include "about/about_window.h"

#include "about/about_spec.h"
#include "about/accessible_names.h"
#include "model/environment.h"
#include "model/form.h"

namespace kelora {

namespace {

void backClick(Form &about, Control *)
{
    Environment &environment = about.environment();
    environment.Hide(WindowId::Form2);
    environment.Show(WindowId::Frmkel);
}

Handler handlerFor(const ControlSpec *control, Event event)
{
    if (control && control->name == QLatin1StringView("Command1") && event == Event::Click)
        return backClick;
    return nullptr;
}

} // namespace

const WindowDefinition &aboutWindow()
{
    static const WindowDefinition definition{WindowId::Form2, aboutSpec(), handlerFor,
                                             aboutAccessibleText};
    return definition;
}

} // namespace kelora
