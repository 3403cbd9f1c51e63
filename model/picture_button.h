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

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void paintCaption(QPainter &painter, const QRect &face);

    Control &m_control;
    QImage m_picture;
    QImage m_secondPicture; // shown while the button is held down
};

} // namespace kelora
