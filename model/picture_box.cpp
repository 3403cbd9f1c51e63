// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of picture boxes.
#include "model/picture_box.h"

#include "model/control.h"
#include "model/form.h"
#include "model/pictures.h"

#include <QPaintEvent>
#include <QPainter>

namespace kelora {

PictureBox::PictureBox(Control &control, QWidget *parent) : QWidget(parent), m_control(control)
{
    const ControlSpec &spec = control.spec();
    setObjectName(QString(spec.name));
    setFocusPolicy(Qt::StrongFocus);
    // The paint event fills every dirty pixel with the back colour first, so Qt need not clear the
    // box beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The picture is loaded here, as the box is built, so a picture that cannot be shown fails the
    // window's load rather than a paint.
    if (!spec.picture.isEmpty())
        m_picture = control.form().shownPicture(spec.picture);
    setGeometry(control.pixelRect());
    setVisible(control.isVisible());
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), backColorOf(m_control.spec()).resolve());
    // Drawn unscaled at the top-left corner; any part beyond the box is clipped.
    painter.drawImage(0, 0, m_picture);
}

} // namespace kelora
