// Kelora: a picture launcher for Sri Lankan newspapers, news and learning sites.
#include "app/program_start.h"
#include "app/qt_platform.h"
#include "app/window_manager.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::jthread fontList = kelora::startProgram();
    kelora::QtPlatform platform;
    kelora::WindowManager windows(platform);
    return windows.Run();
}
