// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window's timers: the progress bar grows, the "Loading" label blinks, and after
// three seconds the hand-over shows the portal window and unloads this one.
#include "splash/splash_window.h"

#include "model/environment.h"
#include "model/form.h"
#include "splash/splash_spec.h"

#include <vector>

namespace kelora {

namespace {

// The bar grows 50 twips to the right per tick, without bound; within the window's three
// seconds it stays well inside the window.
void progressTick(Form &splash, Control *)
{
    Control &bar = splash.at(Form1::Picture2);
    bar.setVisible(true);
    bar.setWidth(bar.width() + 50.0f);
}

void showLoading(Form &splash, Control *)
{
    splash.at(Form1::Label1).setVisible(true);
}

void hideLoading(Form &splash, Control *)
{
    splash.at(Form1::Label1).setVisible(false);
}

// The hand-over. It unloads its own window last; nothing of this window runs after it.
void handOver(Form &splash, Control *)
{
    Environment &environment = splash.environment();
    environment.Show(WindowId::Frmkel);
    environment.Unload(WindowId::Form1);
}

} // namespace

const WindowDefinition &splashWindow()
{
    // clang-format off
    static const std::vector<Binding> bindings{
        {.control = QLatin1StringView("Timer1"), .event = Event::Timer, .handler = progressTick},
        {.control = QLatin1StringView("Timer2"), .event = Event::Timer, .handler = showLoading},
        {.control = QLatin1StringView("Timer3"), .event = Event::Timer, .handler = hideLoading},
        {.control = QLatin1StringView("Timer4"), .event = Event::Timer, .handler = handOver},
    };
    // clang-format on
    static const WindowDefinition definition{
        .id = WindowId::Form1, .spec = splashSpec(), .bindings = bindings};
    return definition;
}

} // namespace kelora
