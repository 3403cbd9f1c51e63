// SPDX-License-Identifier: GPL-3.0-or-later
// A live window's life: loading, starting and shutting down, its controls and its state, and
// the one way its events reach their handlers, with the program's error convention. Its
// showing and hiding are form_sight.cpp's.
#include "model/form.h"

#include "model/cursors.h"
#include "model/environment.h"
#include "model/form_accessible.h"
#include "model/platform.h"
#include "model/runtime_error.h"
#include "model/screen_fit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace kelora {

std::unique_ptr<Form> Form::load(const WindowDefinition &definition, Environment &environment)
{
    std::unique_ptr<Form> form(new Form(definition, environment));
    form->build();
    if (definition.setUp)
        definition.setUp(*form);
    return form;
}

Form::Form(const WindowDefinition &definition, Environment &environment)
    : QWidget(nullptr,
              Qt::Window | Qt::FramelessWindowHint
                  | (definition.spec.showInTaskbar ? Qt::WindowFlags() : Qt::Tool)),
      m_definition(definition), m_environment(environment)
{
    installFormAccessibility();
    const WindowSpec &spec = definition.spec;
    setObjectName(QString(spec.name));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString(spec.caption));
    // The window goes to the primary screen, centred on its work area (start()); a screen too
    // small for it shows it scaled down.
    const QSize client = clientPixels(spec);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        m_scale = fitScale(client, screen->availableGeometry().size());
        m_dpr = screen->devicePixelRatio();
    }
    setFixedSize(scaled(client.width(), m_scale), scaled(client.height(), m_scale));
    setMouseTracking(true);
    setCursor(cursorFor(spec.mousePointer));
    // A face installed or removed while the program runs may change which family a caption
    // is painted in.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { m_faces.clear(); });
}

// The child widgets refer to their controls, which go with this object's members, before
// QWidget's destructor would delete the children; so the children go first.
Form::~Form()
{
    const QObjectList children = this->children();
    qDeleteAll(children);
}

void Form::start()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    startTimers();
}

void Form::shutDown()
{
    m_shutDown = true;
    stopTimers();
    hide();
}

Control &Form::control(QStringView name, int index)
{
    for (Control &control : m_controls) {
        if (control.name() == name && control.spec().index == index)
            return control;
    }
    throw RuntimeError(ErrorNumber::ControlNotFound,
                       QStringLiteral("Control '%1' not found").arg(name));
}

Control &Form::control(int controlId, int index)
{
    for (Control &control : m_controls) {
        if (control.spec().controlId == controlId && control.spec().index == index)
            return control;
    }
    throw RuntimeError(ErrorNumber::ControlNotFound,
                       QStringLiteral("Control %1 not found").arg(controlId));
}

int Form::windowStateValue() const
{
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized)
        return 1;
    if (state & Qt::WindowMaximized)
        return 2;
    return 0;
}

void Form::setWindowStateValue(int state)
{
    Qt::WindowStates flags = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == 1)
        flags |= Qt::WindowMinimized;
    else if (state == 2)
        flags |= Qt::WindowMaximized;
    setWindowState(flags);
}

void Form::guarded(const std::function<void()> &step)
{
    try {
        step();
    } catch (const RuntimeError &error) {
        m_environment.platform().reportError(error);
    } catch (const ProgramEnded &) {
    }
}

void Form::dispatch(Control *source, Event event)
{
    if (m_shutDown)
        return;
    const std::size_t index = std::size_t(event);
    const Handler &handler = source ? source->handler(event) : m_windowHandlers[index];
    if (!handler)
        return;
    beginHandlers();
    guarded([&] { handler(*this, source); });
    endHandlers();
}

void Form::closeEvent(QCloseEvent *event)
{
    // The window is unloaded as a whole; the window manager destroys it later.
    event->ignore();
    if (!m_shutDown)
        guarded([this] { m_environment.closeRequested(id()); });
}

} // namespace kelora
