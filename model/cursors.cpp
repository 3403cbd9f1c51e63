// SPDX-License-Identifier: GPL-3.0-or-later
// The icon pointer is drawn here: desktops on Linux have no such standard shape.
#include "model/cursors.h"

#include <QPainter>
#include <QPixmap>

namespace kelora {

QCursor iconCursor()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Black outlines with a white rim, so the pointer shows on light and dark pictures alike.
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRect(1, 1, 13, 13);
    painter.drawRect(5, 5, 5, 5);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(1, 1, 13, 13);
    painter.drawRect(5, 5, 5, 5);
    painter.end();
    return QCursor(pixmap, 8, 8);
}

QCursor cursorFor(MousePointer pointer)
{
    return pointer == MousePointer::Icon ? iconCursor() : QCursor(Qt::ArrowCursor);
}

} // namespace kelora
