// The program's three windows on a TestPlatform, with every handler watched: before a handler
// runs, the watcher notes which window, control and event it serves and whether that window
// was still the live, loaded one, so tests can prove that no handler runs for a window that
// is gone or after the program has ended.
#pragma once

#include "testsupport.h"

#include "about/about_window.h"
#include "portal/portal_window.h"
#include "splash/splash_window.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <utility>

namespace kelora {

class WatchedProgram
{
public:
    // On the recording TestPlatform, or on another platform (the real one) when given.
    explicit WatchedProgram(Platform *other = nullptr)
        : windows(other ? *other : platform, definitions())
    {
        s_current = this;
    }
    ~WatchedProgram()
    {
        if (s_current == this)
            s_current = nullptr;
    }
    WatchedProgram(const WatchedProgram &) = delete;
    WatchedProgram &operator=(const WatchedProgram &) = delete;

    TestPlatform platform; // records, unless another platform was given
    WindowManager windows;

    // Handlers that ran, by "<window>.<control>.<event>" ("Form1.Timer4.Timer",
    // "Frmkel..MouseMove" for the window's own moves).
    QHash<QString, qint64> ran;
    // One line for each handler that ran for a window that was not the live one, or after
    // the end of the program.
    QStringList strayCalls;

    Form &portal() { return windows.Get(WindowId::Frmkel); }
    qint64 count(const QString &key) const { return ran.value(key); }

    // The real definitions, whose handlers are the program's own.
    static const WindowDefinition &real(WindowId id)
    {
        switch (id) {
        case WindowId::Frmkel:
            return portalWindow();
        case WindowId::Form1:
            return splashWindow();
        case WindowId::Form2:
            break;
        }
        return aboutWindow();
    }

private:
    static QString key(WindowId id, const Control *source, Event event)
    {
        static const char *const kWindows[] = {"Frmkel", "Form1", "Form2"};
        static const char *const kEvents[] = {"Click", "MouseMove", "Timer"};
        return QStringLiteral("%1.%2.%3")
            .arg(QLatin1StringView(kWindows[int(id)]), source ? QString(source->name()) : QString(),
                 QLatin1StringView(kEvents[int(event)]));
    }

    template<WindowId id, Event event> static void watched(Form &form, Control *source)
    {
        WatchedProgram *program = s_current;
        if (program) {
            const QString name = key(id, source, event);
            ++program->ran[name];
            if (program->windows.hasEnded())
                program->strayCalls << name + QStringLiteral(" after the end");
            else if (form.isShutDown() || program->windows.find(id) != &form)
                program->strayCalls << name + QStringLiteral(" for an unloaded window");
        }
        real(id).handlerFor(source ? &source->spec() : nullptr, event)(form, source);
    }

    template<WindowId id> static Handler handlerFor(const ControlSpec *control, Event event)
    {
        if (!real(id).handlerFor(control, event))
            return nullptr;
        switch (event) {
        case Event::Click:
            return &watched<id, Event::Click>;
        case Event::MouseMove:
            return &watched<id, Event::MouseMove>;
        case Event::Timer:
            break;
        }
        return &watched<id, Event::Timer>;
    }

    // The real definition with its handlers watched; everything else as it is.
    template<WindowId id> static WindowDefinition watchedDefinition()
    {
        WindowDefinition definition = real(id);
        definition.handlerFor = &handlerFor<id>;
        return definition;
    }

    static WindowManager::Definitions definitions()
    {
        static const std::array<WindowDefinition, 3> watchedDefinitions{{
            watchedDefinition<WindowId::Frmkel>(),
            watchedDefinition<WindowId::Form1>(),
            watchedDefinition<WindowId::Form2>(),
        }};
        return {&watchedDefinitions[0], &watchedDefinitions[1], &watchedDefinitions[2]};
    }

    static inline WatchedProgram *s_current = nullptr;
};

} // namespace kelora
