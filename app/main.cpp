// Kelora: a picture launcher for Sri Lankan newspapers, news and learning sites.
#include "app/qt_platform.h"
#include "app/window_manager.h"
#include "model/pictures.h"
#include "model/runtime_error.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelora"));
    QApplication::setApplicationVersion(QStringLiteral(KELORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("lk.kelora.Kelora"));
    // The windows come and go under the program's own rules, not Qt's last-window rule.
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        QApplication::setWindowIcon(
            QIcon(QPixmap::fromImage(kelora::picture(QLatin1StringView("program.icon")))));
    } catch (const kelora::RuntimeError &) {
        // The windows carry their own icons; the program's is only a default.
    }

    kelora::QtPlatform platform;
    kelora::WindowManager windows(platform);
    return windows.Run();
}
