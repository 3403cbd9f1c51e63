// SPDX-License-Identifier: GPL-3.0-or-later
// Loading, showing, hiding and unloading the windows, start-up and the end of the program.
#include "app/window_manager.h"

#include "about/about_window.h"
#include "model/form.h"
#include "model/platform.h"
#include "model/runtime_error.h"
#include "portal/portal_window.h"
#include "splash/splash_window.h"

#include <QCoreApplication>
#include <memory>
#include <new>

namespace kelora {

WindowManager::WindowManager(Platform &platform, Definitions definitions)
    : m_platform(platform), m_definitions(definitions)
{
}

WindowManager::WindowManager(Platform &platform)
    : WindowManager(platform, {&portalWindow(), &splashWindow(), &aboutWindow()})
{
}

WindowManager::~WindowManager()
{
    // Windows unloaded by the last events still wait for their deletion.
    for (Slot &s : m_slots)
        s.form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Form &WindowManager::Get(WindowId id)
{
    if (m_ended)
        throw ProgramEnded(); // nothing loads once the program has ended
    Slot &s = slot(id);
    if (!s.form) {
        std::unique_ptr<Form> form;
        try {
            form = Form::load(*m_definitions[size_t(id)], *this);
        } catch (const std::bad_alloc &) {
            throw RuntimeError(ErrorNumber::OutOfMemory, QStringLiteral("Out of memory"));
        }
        s.form = std::move(form);
        s.form->start();
    }
    return *s.form;
}

void WindowManager::Show(WindowId id)
{
    Get(id).showWindow();
}

void WindowManager::Hide(WindowId id)
{
    Get(id).hideWindow();
}

void WindowManager::discard(WindowId id)
{
    // A handler may unload its own window, so the window is destroyed only once the event
    // that runs the handler is over; until then it is shut down and handles nothing.
    Form *form = slot(id).form.release();
    form->shutDown();
    form->deleteLater();
}

// Unloading the last window ends the program; the handler that unloaded it returns as usual,
// and nothing of the program runs after it.
void WindowManager::Unload(WindowId id)
{
    if (!slot(id).form)
        return;
    discard(id);
    if (!anyLoaded())
        endProgram();
}

void WindowManager::End()
{
    endProgram();
    // The rest of the running handler is skipped: Form::guarded, the one place that runs
    // handlers, stops here quietly.
    throw ProgramEnded();
}

void WindowManager::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    for (WindowId id : kAllWindows) {
        if (slot(id).form)
            discard(id);
    }
    m_platform.exit(0);
}

void WindowManager::closeRequested(WindowId id)
{
    Unload(id);
    // Without the portal window, nothing could show a window again unless a splash window is
    // on its way or the about window is on the screen, whose button brings the portal back.
    if (id == WindowId::Frmkel && !isLoaded(WindowId::Form1)) {
        const Form *about = find(WindowId::Form2);
        if (!about || !about->isVisible())
            End();
    }
}

int WindowManager::Run()
{
    try {
        Get(WindowId::Frmkel);
        if (m_definitions[size_t(WindowId::Frmkel)]->spec.visible)
            Show(WindowId::Frmkel);
    } catch (const RuntimeError &error) {
        // Without its start-up window the program has nothing to show.
        m_platform.reportFatalError(error);
        return 1;
    }
    return QCoreApplication::exec();
}

bool WindowManager::isLoaded(WindowId id) const
{
    return slot(id).form != nullptr;
}

Form *WindowManager::find(WindowId id) const
{
    return slot(id).form.get();
}

bool WindowManager::anyLoaded() const
{
    for (WindowId id : kAllWindows) {
        if (isLoaded(id))
            return true;
    }
    return false;
}

} // namespace kelora
