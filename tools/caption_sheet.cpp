// SPDX-License-Identifier: GPL-3.0-or-later
// Paints every link button with its hover caption, as the portal window draws it, into one
// sheet, so that all 46 captions can be read at a glance.
//
//   tools/caption-sheet.sh OUT.png
#include "app/qt_platform.h"
#include "app/window_manager.h"
#include "model/form.h"
#include "portal/link_catalogue.h"

#include <QApplication>
#include <QPainter>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        qWarning("usage: kelora-caption-sheet OUT.png");
        return 2;
    }
    kelora::QtPlatform platform;
    kelora::WindowManager windows(platform);
    kelora::Form &portal = windows.Get(kelora::WindowId::Frmkel);

    QList<QImage> buttons;
    QSize cell;
    for (const kelora::LinkEntry &entry : kelora::linkCatalogue()) {
        kelora::Control &button = portal.control(QString(entry.controlName));
        button.setCaption(QString(entry.hoverText));
        buttons << button.widget()->grab().toImage();
        cell = cell.expandedTo(buttons.last().size() + QSize(8, 8));
    }
    constexpr int kColumns = 6;
    const int rows = (int(buttons.size()) + kColumns - 1) / kColumns;
    QImage sheet(cell.width() * kColumns, cell.height() * rows, QImage::Format_RGB32);
    sheet.fill(QColor(64, 64, 64));
    QPainter painter(&sheet);
    for (int i = 0; i < buttons.size(); ++i)
        painter.drawImage((i % kColumns) * cell.width() + 4, (i / kColumns) * cell.height() + 4,
                          buttons[i]);
    painter.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
