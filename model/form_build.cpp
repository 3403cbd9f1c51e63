// SPDX-License-Identifier: GPL-3.0-or-later
// Building a live window from its description: its controls in description order, their
// widgets and timers, the handlers bound to them, and the tab order.
#include "model/form.h"

#include "model/cursors.h"
#include "model/image_button.h"
#include "model/picture_box.h"
#include "model/picture_button.h"
#include "model/runtime_error.h"
#include "model/timer_rule.h"

#include <QTimer>

#include <algorithm>
#include <vector>

namespace kelora {

namespace {

// Desktop timers do not tick faster than this; a 1 ms timer ticks at this rate.
constexpr int kMinimumTimerInterval = 15;

} // namespace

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

    // The window's own handlers; each control takes its own as it is made.
    for (const Binding &binding : m_definition.bindings) {
        if (binding.control.isEmpty())
            m_windowHandlers[std::size_t(binding.event)] = binding.handler;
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
    Control &control = m_controls.emplace_back(*this, spec, m_definition.bindings);
    switch (spec.kind) {
    case ControlKind::PictureButton:
        control.setWidget(new PictureButton(control, this));
        break;
    case ControlKind::PictureBox:
        control.setWidget(new PictureBox(control, this));
        break;
    case ControlKind::Timer: {
        auto *timer = new QTimer(this);
        timer->setInterval(
            platformTimerInterval(std::max<int>(int(spec.interval), kMinimumTimerInterval)));
        connect(timer, &QTimer::timeout, this, [this, &control] { tick(control); });
        control.setTimer(timer);
        break;
    }
    case ControlKind::Image:
        // An image that is clicked is a button of its own, which the toolkit presses, releases
        // and presents to assistive technology; any other is painted by the window.
        if (control.handles(Event::Click))
            control.setWidget(new ImageButton(control, this));
        else if (!spec.picture.isEmpty())
            control.setPicture(shownPicture(spec.picture)); // fails the load, not a paint
        break;
    default:
        break;
    }
    QWidget *widget = control.widget();
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (m_definition.accessibleTextFor) {
            const AccessibleText text = m_definition.accessibleTextFor(spec);
            button->setAccessibleName(text.name);
            button->setAccessibleDescription(text.description);
        }
        connect(button, &QAbstractButton::clicked, this,
                [this, &control] { dispatch(&control, Event::Click); });
    }
    if (widget) {
        // A windowed control shows its own pointer, the standard arrow unless it names another;
        // it never takes the window's. An image shows the window's, as it would if the window
        // painted it.
        const MousePointer pointer
            = spec.kind == ControlKind::Image ? this->spec().mousePointer : spec.mousePointer;
        widget->setCursor(cursorFor(pointer));
        // An earlier windowed control lies above a later one: each new one goes to the bottom.
        widget->lower();
        if (!spec.visible)
            widget->hide();
    }
}

} // namespace kelora
