// SPDX-License-Identifier: GPL-3.0-or-later
// An image that is clicked: a button that shows only its picture.
#pragma once

#include "model/picture_button.h"

namespace kelora {

// Looks exactly as the window would paint the image: no face, no frame, no focus marker, the
// same when held down; it takes no focus. Where its picture is transparent, the window and
// whatever it paints beneath show through. Only the part inside the window is a widget, so
// that it is pressed and presented to assistive technology only where it can be seen.
class ImageButton : public PictureButton
{
    Q_OBJECT

public:
    ImageButton(Control &control, QWidget *parent);

    // Covers the part of its control's rectangle inside the window, the picture kept where the
    // control lies: as it is made, and each time the control moves or changes its width.
    void place();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_pictureAt; // the picture's top-left corner in the button
};

} // namespace kelora
