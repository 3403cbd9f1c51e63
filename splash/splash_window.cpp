// The splash window's timers: the progress bar grows, the "Loading" label blinks, and after
// three seconds the hand-over shows the portal window and unloads this one.
#include "splash/splash_window.h"

#include "model/environment.h"
#include "model/form.h"
#include "splash/splash_spec.h"

namespace kelora {

namespace {

// The bar grows 50 twips to the right per tick, without bound; within the window's three
// seconds it stays well inside the window.
void progressTick(Form &splash, Control *)
{
    Control &bar = splash.control(u"Picture2");
    bar.setVisible(true);
    bar.setWidth(bar.width() + 50.0f);
}

void showLoading(Form &splash, Control *)
{
    splash.control(u"Label1").setVisible(true);
}

void hideLoading(Form &splash, Control *)
{
    splash.control(u"Label1").setVisible(false);
}

// The hand-over. It unloads its own window last; nothing of this window runs after it.
void handOver(Form &splash, Control *)
{
    Environment &environment = splash.environment();
    environment.Show(WindowId::Frmkel);
    environment.Unload(WindowId::Form1);
}

Handler handlerFor(const ControlSpec *control, Event event)
{
    if (!control || event != Event::Timer)
        return nullptr;
    if (control->name == QLatin1StringView("Timer1"))
        return progressTick;
    if (control->name == QLatin1StringView("Timer2"))
        return showLoading;
    if (control->name == QLatin1StringView("Timer3"))
        return hideLoading;
    if (control->name == QLatin1StringView("Timer4"))
        return handOver;
    return nullptr;
}

} // namespace

const WindowDefinition &splashWindow()
{
    static const WindowDefinition definition{WindowId::Form1, splashSpec(), handlerFor};
    return definition;
}

} // namespace kelora
