// SPDX-License-Identifier: GPL-3.0-or-later
// The about window's one handler: its button leads back to the portal window.
#include "about/about_window.h"

#include "about/about_spec.h"
#include "about/accessible_names.h"
#include "model/environment.h"
#include "model/form.h"

#include <vector>

namespace kelora {

namespace {

void backClick(Form &about, Control *)
{
    Environment &environment = about.environment();
    environment.Hide(WindowId::Form2);
    environment.Show(WindowId::Frmkel);
}

} // namespace

const WindowDefinition &aboutWindow()
{
    // clang-format off
    static const std::vector<Binding> bindings{
        {.control = QLatin1StringView("Command1"), .event = Event::Click, .handler = backClick},
    };
    // clang-format on
    static const WindowDefinition definition{.id = WindowId::Form2,
                                             .spec = aboutSpec(),
                                             .bindings = bindings,
                                             .accessibleTextFor = aboutAccessibleText};
    return definition;
}

} // namespace kelora
