// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing and input of picture buttons.
#include "model/picture_button.h"

#include "model/control.h"
#include "model/form.h"
#include "model/pictures.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace kelora {

namespace {

// The classic raised face: a light upper-left and a dark lower-right edge, two pixels deep,
// turned into a sunken frame while the button is held down.
void paintBevel(QPainter &painter, const QRect &r, bool down, const QPalette &palette)
{
    const QColor light = palette.color(QPalette::Light);
    const QColor mid = palette.color(QPalette::Mid);
    const QColor dark = palette.color(QPalette::Shadow);
    const auto frame
        = [&painter](const QRect &rect, const QColor &topLeft, const QColor &bottomRight) {
              painter.setPen(topLeft);
              painter.drawLine(rect.topLeft(), rect.topRight());
              painter.drawLine(rect.topLeft(), rect.bottomLeft());
              painter.setPen(bottomRight);
              painter.drawLine(rect.bottomLeft(), rect.bottomRight());
              painter.drawLine(rect.topRight(), rect.bottomRight());
          };
    if (down) {
        frame(r, dark, dark);
        frame(r.adjusted(1, 1, -1, -1), mid, mid);
    } else {
        frame(r, light, dark);
        frame(r.adjusted(1, 1, -1, -1), palette.color(QPalette::Button), mid);
    }
}

// The dotted rectangle of a focused button, drawn by the button itself: Qt's styles draw theirs
// only once the keyboard has moved the focus in the window, and a button that has the focus
// from the first showing or from a click must show it too. Its dots alternate black and white,
// so it shows on light and dark pictures alike.
void paintFocusMarker(QPainter &painter, const QRect &r)
{
    painter.save();
    QPen pen(Qt::white, 1, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({1, 1});
    painter.setPen(pen);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    pen.setColor(Qt::black);
    pen.setDashOffset(1);
    painter.setPen(pen);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace

PictureButton::PictureButton(Control &control, QWidget *parent)
    : QAbstractButton(parent), m_control(control)
{
    const ControlSpec &spec = control.spec();
    setObjectName(QString(spec.name));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    if (!spec.picture.isEmpty())
        m_picture = control.form().shownPicture(spec.picture);
    if (!spec.secondPicture.isEmpty())
        m_secondPicture = control.form().shownPicture(spec.secondPicture);
    setGeometry(control.pixelRect());
}

bool PictureButton::event(QEvent *event)
{
    const bool handled = QAbstractButton::event(event);
    if (event->type() == QEvent::Polish) {
        // The style's polish makes buttons hover-tracking and see-through; this one paints
        // every pixel of its face and looks the same under the pointer, so neither the window
        // beneath it nor the button itself is repainted when the pointer comes or goes.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_Hover, false);
    }
    return handled;
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool down = isDown();
    const QRect r = rect();
    painter.fillRect(r, backColorOf(m_control.spec()).resolve());

    const QRect face = r.adjusted(2, 2, -2, -2);
    const QImage &image = down && !m_secondPicture.isNull() ? m_secondPicture : m_picture;
    if (!image.isNull()) {
        painter.save();
        painter.setClipRect(face);
        const QSize size = image.deviceIndependentSize().toSize();
        QPoint at((r.width() - size.width()) / 2, (r.height() - size.height()) / 2);
        if (down)
            at += QPoint(1, 1);
        painter.drawImage(at, image);
        painter.restore();
    }
    if (!m_control.caption().isEmpty())
        paintCaption(painter, down ? face.translated(1, 1) : face);

    paintBevel(painter, r, down, palette());

    if (hasFocus())
        paintFocusMarker(painter, r.adjusted(3, 3, -3, -3));
}

// The caption stands over the picture in the button-text colour, on a translucent light band
// with a light halo around the glyphs, so it reads over dark and busy faces alike.
void PictureButton::paintCaption(QPainter &painter, const QRect &face)
{
    const Form &form = m_control.form();
    const PaintedText text = form.paintedText(m_control.spec(), m_control.caption());
    painter.save();
    painter.setClipRect(face);
    painter.setRenderHint(QPainter::Antialiasing);

    // A caption wider than the face is set smaller rather than cut, so the word reads whole;
    // one taller than the face keeps its size and is clipped above and below.
    QFont font = text.font;
    const int room = face.width() - 4;
    if (const int wide = QFontMetrics(font).horizontalAdvance(text.text); wide > room)
        font.setPixelSize(std::max(9, font.pixelSize() * room / wide));
    const QFontMetrics metrics(font);
    const QRect bounds = metrics.boundingRect(text.text);
    const int textWidth = metrics.horizontalAdvance(text.text);
    const QRect band(face.left(), face.center().y() - bounds.height() / 2 - 1, face.width(),
                     bounds.height() + 2);
    painter.fillRect(band.intersected(face), QColor(255, 255, 255, 150));

    const QPointF origin(face.left() + (face.width() - textWidth) / 2.0,
                         band.top() + 1 - bounds.top());
    QPainterPath path;
    path.addText(origin, font, text.text);
    painter.strokePath(
        path, QPen(QColor(255, 255, 255, 220), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, SystemColor::ButtonText.resolve());
    painter.restore();
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_held = true;
    QAbstractButton::mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_held = false;
    QAbstractButton::mouseReleaseEvent(event);
}

void PictureButton::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractButton::mouseMoveEvent(event);
    // The button takes its own pointer moves, held button or not; they must not reach the
    // window beneath, whose own moves clear the captions.
    event->accept();
    m_control.form().dispatch(&m_control, Event::MouseMove);
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat()
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace kelora
