// SPDX-License-Identifier: GPL-3.0-or-later
// Kelora: a picture launcher for Sri Lankan newspapers, news and learning sites.
#include "app/command_line.h"
#include "app/locale_notice.h"
#include "app/program_start.h"
#include "app/qt_platform.h"
#include "app/translation.h"
#include "app/window_manager.h"
#include "app/window_system_guard.h"
#include "app/windows_native.h"

#include <QApplication>
#include <QTranslator>

#include <optional>

int main(int argc, char *argv[])
{
    kelora::holdBackLocaleNotice();

    // Loaded before any application object, so that even the line about a missing display
    // reads in the user's language.
    QTranslator translation;
    kelora::loadTranslation(translation, QLocale::system());

    // Every option ends the program after its answer, so a command line is answered without
    // the window system: --help and --version work where there is no display.
    if (argc > 1) {
        kelora::useParentConsole();
        QCoreApplication core(argc, argv);
        QCoreApplication::installTranslator(&translation);
        return kelora::answerCommandLine(QCoreApplication::arguments());
    }

    if (!kelora::checkPlatformPlugin(translation))
        return 1;
    std::optional<kelora::WindowSystemSettings> settings(std::in_place);
    std::optional<kelora::WindowSystemGuard> guard(std::in_place, translation);
    QApplication app(argc, argv);
    guard.reset();
    settings.reset();
    QApplication::installTranslator(&translation);
    kelora::addWindowsFaceSubstitutes();
    kelora::keepTaskbarBehaviour(app);

    const std::jthread fontList = kelora::startProgram();
    kelora::QtPlatform platform;
    kelora::WindowManager windows(platform);
    return windows.Run();
}
