// SPDX-License-Identifier: GPL-3.0-or-later
// A child area that shows a picture from its top-left corner over its background colour.
#pragma once

#include <QImage>
#include <QWidget>

namespace kelora {

class Control;

class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(Control &control, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Control &m_control;
    QImage m_picture;
};

} // namespace kelora
