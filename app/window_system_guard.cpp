// SPDX-License-Identifier: GPL-3.0-or-later
// What the user reads when the program finds no display: one line of ours instead of the
// toolkit's abort.
#include "app/window_system_guard.h"

#include "app/windows_native.h"

#include <QByteArray>
#include <QString>
#include <QTranslator>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kelora {

namespace {

constexpr char kContext[] = "Start";
const char *const kNoDisplay = QT_TRANSLATE_NOOP(
    "Start", "kelora: no display could be opened; Kelora needs a desktop session (X11 or Wayland)");

struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// A message handler is a plain function, so what it needs lives here, for the one guard.
const QTranslator *g_translation = nullptr;
QtMessageHandler g_previous = nullptr;
std::vector<HeldMessage> g_held;

void guardHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // The toolkit could start no platform plugin: nothing of the program has run yet, so
        // there is nothing to save or close, and the toolkit's state is past using. Windows
        // has its own words for a QT_QPA_PLATFORM that names no platform of the program's, in
        // a box; checkPlatformPlugin() says them before the toolkit's own English box would.
        if (tellNoPlatformPlugin(*g_translation))
            std::_Exit(1);
        QString line = g_translation->translate(kContext, kNoDisplay);
        if (line.isEmpty())
            line = QString::fromLatin1(kNoDisplay);
        std::fputs((line + u'\n').toUtf8().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Every other message waits: the platform plugins say why they could not connect in
    // messages of their own, some with a category and some without ("Failed to create
    // wl_display"), which are noise once the program has said what is wrong.
    g_held.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

WindowSystemGuard::WindowSystemGuard(const QTranslator &translation)
{
    g_translation = &translation;
    g_previous = qInstallMessageHandler(guardHandler);
}

WindowSystemGuard::~WindowSystemGuard()
{
    qInstallMessageHandler(g_previous);
    for (const HeldMessage &held : g_held) {
        const QMessageLogContext context(held.file.constData(), held.line,
                                         held.function.constData(), held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    g_held.clear();
    g_translation = nullptr;
}

} // namespace kelora
