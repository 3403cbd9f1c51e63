// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_start.h"

#include "app/sinhala_font.h"
#include "model/font_spec.h"
#include "model/pictures.h"
#include "model/runtime_error.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace kelora {

WindowSystemSettings::WindowSystemSettings()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
        m_made = true;
    }
}

WindowSystemSettings::~WindowSystemSettings()
{
    if (m_made)
        qunsetenv("QT_XCB_NO_MITSHM");
}

std::jthread startProgram()
{
    // First, so that the list fills while everything below and the first window's pictures
    // take their time on this thread.
    std::jthread fonts = fillFontListInBackground();
    QApplication::setApplicationName(QStringLiteral("Kelora"));
    QApplication::setApplicationVersion(QStringLiteral(KELORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("lk.kelora.kelora"));
    // The windows come and go under the program's own rules, not Qt's last-window rule.
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        QApplication::setWindowIcon(Pictures().icon(QLatin1StringView("program.icon")));
    } catch (const RuntimeError &) {
        // The windows carry their own icons; the program's is only a default.
    }
    // Once the event loop runs: the font list is full by then, and the start is not held up.
    QTimer::singleShot(0, qApp, [] {
        if (!canDrawSinhala())
            reportMissingSinhalaFont();
    });
    return fonts;
}

} // namespace kelora
