// SPDX-License-Identifier: GPL-3.0-or-later
// Which control of a live window takes a pointer event, and the window's own pointer capture.
// Windowed controls take their events from the toolkit; the window handles those that reach
// its own surface, where its labels and images lie.
#include "model/form.h"

#include "model/picture_button.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

#include <vector>

namespace kelora {

namespace {

bool takesPointer(const Control &control)
{
    return !control.widget()
        && (control.kind() == ControlKind::Label || control.kind() == ControlKind::Image)
        && control.isVisible();
}

} // namespace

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
    // Windowless labels and images take their own moves, which nothing handles.
}

void Form::mouseReleaseEvent(QMouseEvent *event)
{
    // No windowless control is clicked: an image that is becomes a button of its own.
    if (event->button() == Qt::LeftButton) {
        m_capturing = false;
        m_captured = nullptr;
    }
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

} // namespace kelora
