// SPDX-License-Identifier: GPL-3.0-or-later
// The check for a Sinhala font, and the one line that says it is missing.
#include "app/sinhala_font.h"

#include "app/windows_native.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QString>

#include <cstdio>

namespace kelora {

namespace {

// A message handler is a plain function; what it passes messages on to lives here.
QtMessageHandler g_previous = nullptr;

// Without a Sinhala font the toolkit warns at every caption it shapes ("OpenType support
// missing for ..."), some 180 times in a short run, after the one line that says what to do.
void withoutShapingWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg
        && text.trimmed().startsWith(QLatin1StringView("OpenType support missing")))
        return;
    if (g_previous)
        g_previous(type, context, text);
}

} // namespace

bool canDrawSinhala()
{
    return !QFontDatabase::families(QFontDatabase::Sinhala).isEmpty();
}

void reportMissingSinhalaFont()
{
    if (g_previous)
        return; // said already
#ifdef Q_OS_WIN
    const QString line = QCoreApplication::translate(
        "Start",
        "kelora: no installed font can draw Sinhala, so the buttons' captions cannot be "
        "read; add the Sinhala Supplemental Fonts in Settings, Apps, Optional features");
#else
    const QString line = QCoreApplication::translate(
        "Start",
        "kelora: no installed font can draw Sinhala, so the buttons' captions cannot be "
        "read; install the package fonts-noto-core");
#endif
    std::fputs((line + u'\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
    showMissingSinhalaFont();
    g_previous = qInstallMessageHandler(withoutShapingWarnings);
}

} // namespace kelora
