// SPDX-License-Identifier: GPL-3.0-or-later
// Run-time properties of a live control. A write repaints only the control's own rectangle,
// and only when the value changed.
#include "model/control.h"

#include "model/form.h"
#include "model/form_accessible.h"
#include "model/image_button.h"

#include <QWidget>
#include <cmath>

namespace kelora {

Control::Control(Form &form, const ControlSpec &spec, std::span<const Binding> bindings)
    : m_form(&form), m_spec(&spec), m_left(spec.left), m_top(spec.top), m_width(spec.width),
      m_height(spec.height), m_caption(QString(spec.caption)), m_visible(spec.visible),
      m_surfaceVisible(spec.visible)
{
    // Handlers are a fixed function of (control, event), so each is looked up once here.
    for (const Binding &binding : bindings) {
        if (binding.control == spec.name)
            m_handlers[std::size_t(binding.event)] = binding.handler;
    }
}

void Control::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    if (m_widget) {
        m_widget->update();
    } else {
        m_form->updateControl(*this);
        captionChanged(*m_form, *this);
    }
}

void Control::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (m_widget)
        m_widget->setVisible(visible);
    else
        m_form->visibilityChanged();
}

bool Control::takeVisibilityChange()
{
    if (m_widget || m_visible == m_surfaceVisible)
        return false;
    m_surfaceVisible = m_visible;
    return true;
}

float Control::toUnits(double twips) const
{
    return float(twips / twipsPerUnit(m_form->spec().scaleMode));
}

double Control::toTwips(float units) const
{
    return double(units) * twipsPerUnit(m_form->spec().scaleMode);
}

float Control::left() const
{
    return toUnits(m_left);
}
float Control::top() const
{
    return toUnits(m_top);
}
float Control::width() const
{
    return toUnits(m_width);
}
float Control::height() const
{
    return toUnits(m_height);
}

void Control::setLeft(float left)
{
    setGeometryTwips(toTwips(left), m_width);
}

void Control::setWidth(float width)
{
    setGeometryTwips(m_left, toTwips(width));
}

void Control::setGeometryTwips(double left, double width)
{
    if (left == m_left && width == m_width)
        return;
    // A control hidden by this event may still be on the surface, waiting for its repaint.
    if (!m_widget && (m_visible || m_surfaceVisible))
        m_form->updateControl(*this); // the place it leaves
    m_left = left;
    m_width = width;
    if (auto *image = qobject_cast<ImageButton *>(m_widget))
        image->place(); // only the part inside the window
    else if (m_widget)
        m_widget->setGeometry(pixelRect());
    else if (m_visible)
        m_form->updateControl(*this); // the place it takes
}

QRect Control::pixelRect() const
{
    // Rounded to whole pixels; a 680-twip height is drawn 45 pixels high. Positions of
    // millions of twips stay far inside int range as pixels. A window scaled down to fit its
    // screen scales its controls' places with it.
    const double scale = m_form->scale();
    const auto px
        = [scale](double twips) { return int(std::lround(twips * scale / kTwipsPerPixel)); };
    return QRect(px(m_left), px(m_top), px(m_width), px(m_height));
}

} // namespace kelora
