// SPDX-License-Identifier: GPL-3.0-or-later
// A push button that shows a picture on a raised face and, when set, a caption over it.
#pragma once

#include <QAbstractButton>
#include <QImage>

namespace kelora {

class Control;

class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    PictureButton(Control &control, QWidget *parent);

    // Whether the primary button went down on this button and has not come up yet.
    bool isHeld() const { return m_held; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    Control &control() const { return m_control; }
    const QImage &picture() const { return m_picture; }

private:
    void paintCaption(QPainter &painter, const QRect &face);

    Control &m_control;
    QImage m_picture;
    QImage m_secondPicture; // shown while the button is held down
    bool m_held = false;
};

} // namespace kelora
