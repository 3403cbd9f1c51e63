// SPDX-License-Identifier: GPL-3.0-or-later
// A live control: the run-time copy of a control's properties, and its widget or timer.
#pragma once

#include "model/window_definition.h"
#include "model/window_spec.h"

#include <QImage>

#include <array>
#include <span>

#include <QRect>
#include <QString>

class QTimer;
class QWidget;

namespace kelora {

class Form;

class Control
{
public:
    // Takes the handlers that `bindings` bind to this control's events.
    Control(Form &form, const ControlSpec &spec, std::span<const Binding> bindings);

    const ControlSpec &spec() const { return *m_spec; }
    Form &form() const { return *m_form; }
    QLatin1StringView name() const { return m_spec->name; }
    ControlKind kind() const { return m_spec->kind; }

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // Positions and sizes in the window's scale unit, as single-precision numbers.
    float left() const;
    float top() const;
    float width() const;
    float height() const;
    void setLeft(float left);
    void setWidth(float width);
    // Moves to a new left edge, keeping top, width and height.
    void move(float left) { setLeft(left); }

    // Twips, with room for positions far outside the window.
    double leftTwips() const { return m_left; }
    double widthTwips() const { return m_width; }

    // The rectangle in the window's client pixels.
    QRect pixelRect() const;

    // What the window makes for the control as it builds it: a windowed control's widget, a
    // timer's QTimer, the picture a windowless image is painted with.
    QWidget *widget() const { return m_widget; }
    void setWidget(QWidget *widget) { m_widget = widget; }
    QTimer *timer() const { return m_timer; }
    void setTimer(QTimer *timer) { m_timer = timer; }
    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture) { m_picture = picture; }
    // A timer's ticks come from its own QTimer, one at every interval in every state of the
    // window, unless a clock of the window runs it (the portal's): the clock's QTimer then
    // wakes it on a schedule of the clock's own, and the window never starts the timer's own.
    // The window stops the clock with its timers.
    QTimer *clock() const { return m_clock; }
    void setClock(QTimer *clock) { m_clock = clock; }
    // Whether the window runs a handler for `event` on this control.
    bool handles(Event event) const { return handler(event) != nullptr; }
    const Handler &handler(Event event) const { return m_handlers[std::size_t(event)]; }

    // A windowless control shown or hidden since the window's surface last showed it: takes
    // the surface as up to date and returns true, so that the window repaints its place.
    bool takeVisibilityChange();

private:
    void setGeometryTwips(double left, double width);
    float toUnits(double twips) const;
    double toTwips(float units) const;

    Form *m_form;
    const ControlSpec *m_spec;
    double m_left;
    double m_top;
    double m_width;
    double m_height;
    QString m_caption;
    bool m_visible;
    // Windowless controls only: the visibility the window's surface was last asked to show.
    // It trails m_visible until the window repaints the change (Form::repaintVisibility).
    bool m_surfaceVisible;
    QWidget *m_widget = nullptr;
    QTimer *m_timer = nullptr;
    QImage m_picture; // an image's picture, decoded at load
    QTimer *m_clock = nullptr;
    // The handler of each event, looked up once at load; null where the event is ignored.
    std::array<Handler, kEventCount> m_handlers{};
};

} // namespace kelora
