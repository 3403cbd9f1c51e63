// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the buttons that images become when they are clicked.
#include "model/image_button.h"

#include "model/control.h"

#include <QEvent>
#include <QPainter>

namespace kelora {

ImageButton::ImageButton(Control &control, QWidget *parent) : PictureButton(control, parent)
{
    setFocusPolicy(Qt::NoFocus);
    place();
}

void ImageButton::place()
{
    const QRect whole = control().pixelRect();
    const QRect seen = whole & parentWidget()->rect();
    const QPoint pictureAt = whole.topLeft() - seen.topLeft();
    // A move that leaves the seen part where it was still moves the picture within it.
    if (pictureAt != m_pictureAt) {
        m_pictureAt = pictureAt;
        update();
    }
    setGeometry(seen);
}

bool ImageButton::event(QEvent *event)
{
    const bool handled = PictureButton::event(event);
    // Unlike a face, the picture may leave pixels unpainted, which the window fills.
    if (event->type() == QEvent::Polish)
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    return handled;
}

void ImageButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(m_pictureAt, picture());
}

} // namespace kelora
