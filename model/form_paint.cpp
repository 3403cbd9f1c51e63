// SPDX-License-Identifier: GPL-3.0-or-later
// Painting a live window: its background and windowless controls bottom-up, the faces its
// captions are painted in, and the pixels it gives back while it is out of sight.
#include "model/form.h"

#include "model/screen_fit.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kelora {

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

void Form::updateControl(const Control &control)
{
    update(control.pixelRect());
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
        painter.drawImage(r.topLeft(), control.picture());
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

} // namespace kelora
