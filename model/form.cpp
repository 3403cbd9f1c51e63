// SPDX-License-Identifier: GPL-3.0-or-later
// Building a live window from its description, painting its surface bottom-up, and routing
// its events to the bound handlers.
#include "model/form.h"

#include "model/cursors.h"
#include "model/environment.h"
#include "model/form_accessible.h"
#include "model/picture_box.h"
#include "model/picture_button.h"
#include "model/pictures.h"
#include "model/platform.h"
#include "model/runtime_error.h"
#include "model/screen_fit.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kelora {

namespace {

// Desktop timers do not tick faster than this; a 1 ms timer ticks at this rate.
constexpr int kMinimumTimerInterval = 15;

QSize clientPixels(const WindowSpec &spec)
{
    return {spec.clientWidth / kTwipsPerPixel, spec.clientHeight / kTwipsPerPixel};
}

int scaled(int pixels, double scale)
{
    return int(std::lround(pixels * scale));
}

bool takesPointer(const Control &control)
{
    return (control.kind() == ControlKind::Label || control.kind() == ControlKind::Image)
        && control.isVisible();
}

} // namespace

std::unique_ptr<Form> Form::load(const WindowDefinition &definition, Environment &environment)
{
    std::unique_ptr<Form> form(new Form(definition, environment));
    form->build();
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

void Form::build()
{
    const WindowSpec &spec = m_definition.spec;
    checkBindings();
    if (!spec.icon.isEmpty())
        setWindowIcon(m_pictures.icon(spec.icon));
    if (!spec.picture.isEmpty()) {
        // Only the part of the background that the client area shows is decoded and kept.
        m_background = m_pictures.onScreen(spec.picture, QRect(QPoint(0, 0), clientPixels(spec)),
                                           m_scale, m_dpr);
    }
    for (const ControlSpec &child : spec.children)
        buildControl(child);

    // Handlers are a fixed function of (control, event), so each is looked up once here.
    for (const Binding &binding : m_definition.bindings) {
        if (binding.control.isEmpty())
            m_windowHandlers[std::size_t(binding.event)] = binding.handler;
    }
    for (Control &control : m_controls) {
        for (const Binding &binding : m_definition.bindings) {
            if (binding.control != control.name())
                continue;
            control.m_handlers[std::size_t(binding.event)] = binding.handler;
            if (binding.event == Event::Timer)
                control.m_takeTicks = binding.takeTicks;
        }
    }

    // Tab order: controls with a tab index, lowest first; only visible buttons and boxes
    // take the focus, which Qt's focus chain skips by itself when they are hidden.
    std::vector<Control *> tabbed;
    for (Control &control : m_controls) {
        if (control.widget() && control.spec().tabIndex >= 0)
            tabbed.push_back(&control);
    }
    std::ranges::sort(tabbed, {}, [](const Control *c) { return c->spec().tabIndex; });
    for (size_t i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(tabbed[i - 1]->widget(), tabbed[i]->widget());
}

// A binding that names no control of the description is a fault of the window's definition,
// which would leave an event silently unhandled; the window does not load. Checked before any
// control is made.
void Form::checkBindings() const
{
    const std::span<const ControlSpec> children = spec().children;
    for (const Binding &binding : m_definition.bindings) {
        const bool named = binding.control.isEmpty()
            || std::ranges::any_of(children, [&](const ControlSpec &child) {
                               return child.name == binding.control;
                           });
        if (!named)
            throw RuntimeError(ErrorNumber::ControlNotFound,
                               QStringLiteral("Control '%1' not found").arg(binding.control));
    }
}

void Form::buildControl(const ControlSpec &spec)
{
    Control &control = m_controls.emplace_back(*this, spec);
    switch (spec.kind) {
    case ControlKind::PictureButton: {
        auto *button = new PictureButton(control, this);
        control.m_widget = button;
        if (m_definition.accessibleTextFor) {
            const AccessibleText text = m_definition.accessibleTextFor(spec);
            button->setAccessibleName(text.name);
            button->setAccessibleDescription(text.description);
        }
        connect(button, &QAbstractButton::clicked, this,
                [this, &control] { dispatch(&control, Event::Click); });
        break;
    }
    case ControlKind::PictureBox:
        control.m_widget = new PictureBox(control, this);
        break;
    case ControlKind::Timer: {
        auto *timer = new QTimer(this);
        timer->setInterval(std::max<int>(int(spec.interval), kMinimumTimerInterval));
        connect(timer, &QTimer::timeout, this, [this, &control] { tick(control); });
        control.m_timer = timer;
        break;
    }
    case ControlKind::Image:
        if (!spec.picture.isEmpty())
            control.m_picture = shownPicture(spec.picture); // fails the load, not a paint
        break;
    default:
        break;
    }
    if (control.m_widget) {
        // A windowed control shows its own pointer, the standard arrow unless it names another;
        // it never takes the window's.
        control.m_widget->setCursor(cursorFor(spec.mousePointer));
        // An earlier windowed control lies above a later one: each new one goes to the bottom.
        control.m_widget->lower();
    }
}

void Form::start()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    startTimers();
}

// Nothing of an unseen window is on the screen, and Qt paints a window whole again when its
// backing store is not of the window's size; so a hidden or minimised window keeps a store of
// one pixel instead of its pixels (the portal window's are 2.7 MB), and it is painted afresh,
// in its state by then, when it comes back. The size must be a valid one: X11's store takes
// an invalid size for the largest image it can describe, and allocates 16 GiB for it.
void Form::releasePixels()
{
    if (QBackingStore *store = backingStore())
        store->resize(QSize(1, 1));
#ifdef __GLIBC__
    // Once a block of that size has been freed, the C library keeps the next one it frees for
    // reuse; a window may stay out of sight for hours, so the memory goes back to the system.
    malloc_trim(0);
#endif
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

void Form::hideWindow()
{
    if (m_handlersRunning > 0)
        m_hidePending = true;
    else
        hide();
}

void Form::showWindow()
{
    m_hidePending = false;
    // The window takes the focus at its first showing, and while the user is in one of the
    // program's windows. Otherwise it only comes to the front: the hand-over brings it back
    // every twelve minutes, when the user may be typing in another program.
    const bool activate = !m_shownOnce || QApplication::activeWindow();
    setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    // The window system plugins (X11, Windows) read the wish from the native window, which takes
    // the attribute only when it is made; a window shown before needs it told again.
    if (QWindow *window = windowHandle())
        window->setProperty("_q_showWithoutActivating", !activate);
    show();
    // Raising or activating a minimised window would restore it on most desktops. The front
    // comes once the running handler is done: one that goes on to minimise the window (the
    // minimise image) would otherwise see it restored, since on X11 the activation of a window
    // just mapped is sent only when the server reports it mapped, after the minimise request.
    QTimer::singleShot(0, this, [this, activate] {
        if (!m_shutDown && isVisible() && !(windowState() & Qt::WindowMinimized)) {
            raise();
            if (activate)
                activateWindow();
        }
    });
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
    const Handler handler = source ? source->m_handlers[index] : m_windowHandlers[index];
    if (!handler)
        return;
    beginHandlers();
    guarded([&] { handler(*this, source); });
    endHandlers();
}

void Form::beginHandlers()
{
    ++m_handlersRunning;
}

// What waits for the end of an event's handlers happens when the outermost run of them is
// done: the look at controls shown or hidden, and a hide one of them asked for.
void Form::endHandlers()
{
    if (--m_handlersRunning > 0)
        return;
    if (std::exchange(m_visibilityLookWaiting, false) && !m_shutDown)
        repaintVisibility();
    if (!m_hidePending)
        return;
    // A hide asked by what runs as the window comes into sight waits in turn for the showing
    // to be done: Qt puts the window on the screen after its show event, and a
    // showNormal() shows it after its state change, whatever the window was told in between.
    if (m_comingIntoSight)
        QMetaObject::invokeMethod(this, &Form::hideIfPending, Qt::QueuedConnection);
    else
        hideIfPending();
}

void Form::hideIfPending()
{
    if (std::exchange(m_hidePending, false))
        hide();
}

PaintedText Form::paintedText(const ControlSpec &control, const QString &codes) const
{
    const FontSpec &font = fontOf(control, spec());
    auto face = m_faces.constFind(&font);
    if (face == m_faces.cend()) {
        PaintedFace made = paintedFace(font, m_definition.faceSubstitutes);
        if (m_scale != 1.0)
            made.font.setPixelSize(std::max(1, scaled(made.font.pixelSize(), m_scale)));
        face = m_faces.insert(&font, made);
    }
    return face->text(codes);
}

Control *Form::windowlessAt(QPoint pos)
{
    for (Control &control : m_controls) {
        if (takesPointer(control) && control.pixelRect().contains(pos))
            return &control;
    }
    return nullptr;
}

Control *Form::controlAt(QPoint pos)
{
    if (QWidget *child = childAt(pos)) {
        for (Control &control : m_controls) {
            if (control.widget() == child)
                return &control;
        }
    }
    return windowlessAt(pos);
}

void Form::updateControl(const Control &control)
{
    update(control.pixelRect());
}

// The emblem's two timers hide and show it in the same wake-up; repainting for that would
// change no pixel. So the change is looked at only when the event's handlers are done (for the
// ticks of one wake-up, when the last of them is; for a change made outside any handler, in
// the next pass of the event loop), and repainted if the control still differs from the
// surface.
void Form::visibilityChanged()
{
    if (m_handlersRunning > 0) {
        m_visibilityLookWaiting = true;
        return;
    }
    if (m_visibilityRepaintPosted)
        return;
    m_visibilityRepaintPosted = true;
    QMetaObject::invokeMethod(this, &Form::repaintVisibility, Qt::QueuedConnection);
}

void Form::repaintVisibility()
{
    m_visibilityRepaintPosted = false;
    for (Control &control : m_controls) {
        if (!control.widget() && control.m_visible != control.m_surfaceVisible) {
            control.m_surfaceVisible = control.m_visible;
            updateControl(control);
        }
    }
}

void Form::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    // The back colour shows only where the background picture does not reach or lets it through.
    const QRectF background(QPointF(), m_background.deviceIndependentSize());
    if (m_background.hasAlphaChannel() || !background.contains(dirty))
        painter.fillRect(dirty, backColorOf(spec()).resolve());
    if (m_dpr == 1.0) {
        painter.drawImage(dirty.topLeft(), m_background, dirty);
    } else {
        const QRectF source(QPointF(dirty.topLeft()) * m_dpr, QSizeF(dirty.size()) * m_dpr);
        painter.drawImage(QRectF(dirty), m_background, source);
    }
    // Bottom-up: the last windowless control first, so an earlier one lies on top.
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        if (!it->widget() && it->isVisible() && it->pixelRect().intersects(dirty))
            paintControl(painter, *it);
    }
}

void Form::paintControl(QPainter &painter, const Control &control)
{
    const ControlSpec &spec = control.spec();
    const QRect r = control.pixelRect();
    switch (spec.kind) {
    case ControlKind::Image:
        painter.drawImage(r.topLeft(), control.m_picture);
        break;
    case ControlKind::Label: {
        if (isOpaque(spec))
            painter.fillRect(r, backColorOf(spec).resolve());
        const PaintedText text = paintedText(spec, control.caption());
        painter.save();
        painter.setClipRect(r);
        painter.setFont(text.font);
        painter.setPen(foreColorOf(spec).resolve());
        painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text.text);
        painter.restore();
        break;
    }
    case ControlKind::Shape: {
        painter.save();
        const int w = std::max(1, scaled(spec.borderWidth, m_scale));
        // The outline lies inside the bounding rectangle, however wide it is.
        const QRectF outline = QRectF(r).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
        painter.setPen(QPen(borderColorOf(spec).resolve(), w));
        painter.setBrush(isOpaque(spec) ? QBrush(backColorOf(spec).resolve()) : Qt::NoBrush);
        if (spec.shape == ShapeKind::Oval) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawEllipse(outline);
        } else {
            painter.drawRect(outline);
        }
        painter.restore();
        break;
    }
    default:
        break;
    }
}

void Form::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_capturing = true;
        m_captured = windowlessAt(event->position().toPoint());
    }
}

void Form::mouseMoveEvent(QMouseEvent *event)
{
    // While the primary button is held, the control pressed takes every move.
    Control *target = m_capturing ? m_captured : windowlessAt(event->position().toPoint());
    if (!target)
        dispatch(nullptr, Event::MouseMove);
    // Labels and images take their own moves, which nothing handles.
}

void Form::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_capturing)
        return;
    Control *pressed = m_captured;
    m_capturing = false;
    m_captured = nullptr;
    if (pressed && pressed->kind() == ControlKind::Image
        && pressed->pixelRect().contains(event->position().toPoint()))
        dispatch(pressed, Event::Click);
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    endPointerPress();
    updateSeen();
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (windowState() & Qt::WindowMinimized)
        endPointerPress();
    updateSeen();
}

// A window that is hidden or minimised while the primary button is held on it never gets the
// release, which goes wherever the pointer is by then; the capture would outlive the press, and
// Qt may go on sending every later pointer move, over any window, to the control pressed. So
// the window ends the press itself, with a release far outside every control, so that nothing
// is clicked by it: through the window system's path, which ends Qt's own capture, and straight
// to a pressed button where that path no longer reaches it.
void Form::endPointerPress()
{
    bool held = m_capturing;
    m_capturing = false;
    m_captured = nullptr;
    std::vector<PictureButton *> pressed;
    for (const Control &control : m_controls) {
        if (auto *button = qobject_cast<PictureButton *>(control.widget());
            button && button->isHeld())
            pressed.push_back(button);
    }
    if (!held && pressed.empty())
        return;
    const QPoint outside(-100000, -100000);
    const auto release = [&outside](QObject *receiver, QPoint global) {
        QMouseEvent event(QEvent::MouseButtonRelease, outside, outside, global, Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &event);
    };
    if (QWindow *window = windowHandle())
        release(window, window->mapToGlobal(outside));
    for (PictureButton *button : pressed) {
        if (button->isHeld())
            release(button, button->mapToGlobal(outside));
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    // The window is unloaded as a whole; the window manager destroys it later.
    event->ignore();
    if (!m_shutDown)
        guarded([this] { m_environment.closeRequested(id()); });
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateSeen();
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // The first showing puts the focus on the lowest tab index that can take it; later
    // activations give it back to the control that last had it.
    Control *first = nullptr;
    for (Control &control : m_controls) {
        QWidget *w = control.widget();
        if (w && !w->isHidden() && control.spec().tabIndex >= 0
            && (!first || control.spec().tabIndex < first->spec().tabIndex))
            first = &control;
    }
    if (first)
        first->widget()->setFocus(Qt::OtherFocusReason);
}

} // namespace kelora
