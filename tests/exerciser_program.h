// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three windows on a TestPlatform, with every handler watched: before a handler
// runs, the watcher notes which window, control and event it serves and whether that window
// was still the live, loaded one, so tests can prove that no handler runs for a window that
// is gone or after the program has ended. Also the means to queue a window's ticks as the
// event loop holds them, and to deliver them.
#pragma once

#include "testsupport.h"

#include "about/about_window.h"
#include "portal/portal_window.h"
#include "splash/splash_window.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QTimer>

#include <array>
#include <utility>
#include <vector>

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
    // How many handlers ran for one window, by its name ("Form1").
    qint64 handlersRun(const QString &window) const
    {
        qint64 total = 0;
        for (auto it = ran.cbegin(); it != ran.cend(); ++it) {
            if (it.key().startsWith(window + u'.'))
                total += it.value();
        }
        return total;
    }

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

    // The handler the program's own definition binds to (source, event).
    static Handler realHandler(WindowId id, const Control *source, Event event)
    {
        for (const Binding &binding : real(id).bindings) {
            if (binding.event == event
                && (source ? binding.control == source->name() : binding.control.isEmpty()))
                return binding.handler;
        }
        return nullptr;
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
            if (program->platform.hasEnded())
                program->strayCalls << name + QStringLiteral(" after the end");
            else if (form.isShutDown() || program->windows.find(id) != &form)
                program->strayCalls << name + QStringLiteral(" for an unloaded window");
        }
        realHandler(id, source, event)(form, source);
    }

    template<WindowId id> static Handler watchedHandler(Event event)
    {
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

    // The real definition with every bound handler watched; everything else as it is.
    template<WindowId id> static WindowDefinition watchedDefinition(std::vector<Binding> &storage)
    {
        for (Binding binding : real(id).bindings) {
            binding.handler = watchedHandler<id>(binding.event);
            storage.push_back(binding);
        }
        WindowDefinition definition = real(id);
        definition.bindings = storage;
        return definition;
    }

    static WindowManager::Definitions definitions()
    {
        static std::array<std::vector<Binding>, 3> bindings;
        static const std::array<WindowDefinition, 3> watchedDefinitions{{
            watchedDefinition<WindowId::Frmkel>(bindings[0]),
            watchedDefinition<WindowId::Form1>(bindings[1]),
            watchedDefinition<WindowId::Form2>(bindings[2]),
        }};
        return {&watchedDefinitions[0], &watchedDefinitions[1], &watchedDefinitions[2]};
    }

    static inline WatchedProgram *s_current = nullptr;
};

// Queues one tick of each running timer of a window (its controls' and the portal's clock), as
// the event loop holds them while a handler runs; and queues a call of each of the window's
// timer handlers, as one that got past the timers would arrive.
inline void queueTicks(Form &form)
{
    for (QTimer *timer : form.findChildren<QTimer *>()) {
        if (timer->isActive()) // a timer that does not run has no tick to wait
            QCoreApplication::postEvent(timer, new QTimerEvent(timer->timerId()));
    }
    for (Control &control : form.controls()) {
        if (control.timer()) {
            QMetaObject::invokeMethod(
                &form, [&form, name = QString(control.name())] { fire(form, name); },
                Qt::QueuedConnection);
        }
    }
}

// Runs the event loop's pending work: posted events (queued ticks among them), then the
// destruction of unloaded windows.
inline void runPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace kelora
