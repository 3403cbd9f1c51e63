// SPDX-License-Identifier: GPL-3.0-or-later
// Resolving stored colours, with the desktop palette standing in for the system colour scheme.
#include "model/color_spec.h"

#include <QGuiApplication>
#include <QPalette>

namespace kelora {

namespace {

// Desktop colours that Qt's palette has no role for keep the values of the classic scheme.
QColor systemColor(int index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 3:
        return QColor(128, 128, 128); // inactive title bar
    case 5:
        return palette.color(QPalette::Base);
    case 7:
        return palette.color(QPalette::WindowText); // menu text
    case 8:
        return palette.color(QPalette::Text);
    case 11:
        return QColor(212, 208, 200); // inactive border
    case 13:
        return palette.color(QPalette::Highlight);
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 15:
        return palette.color(QPalette::Button);
    case 18:
        return palette.color(QPalette::ButtonText);
    case 20:
        return palette.color(QPalette::Light);
    case 23:
        return palette.color(QPalette::ToolTipText);
    case 24:
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace

QColor ColorSpec::resolve() const
{
    if (isSystem())
        return systemColor(systemIndex());
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

} // namespace kelora
