// kelora-icons: writes the program icon into a hicolor icon theme tree for the desktop's menus.
//
//   kelora-icons OUT NAME SIZE...   writes OUT/<SIZE>x<SIZE>/apps/NAME.png for each size
//
// The icon is the program's own embedded picture, so the menu shows exactly what the task bar
// shows. Smaller sizes are scaled down from it; no size larger than the picture is made, since
// scaling up would only blur it.
#include "model/pictures.h"
#include "model/runtime_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: kelora-icons OUT NAME SIZE...\n");
        return 2;
    }
    const QString out = args.at(1);
    const QString name = args.at(2);

    QImage icon;
    try {
        icon = kelora::Pictures()
                   .picture(QLatin1StringView("program.icon"))
                   .convertToFormat(QImage::Format_ARGB32);
    } catch (const kelora::RuntimeError &error) {
        std::fprintf(stderr, "kelora-icons: %s\n", qPrintable(error.description));
        return 1;
    }

    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        if (!ok || size <= 0 || size > icon.width() || size > icon.height()) {
            std::fprintf(stderr, "kelora-icons: cannot make a %s pixel icon from a %dx%d picture\n",
                         qPrintable(args.at(i)), icon.width(), icon.height());
            return 1;
        }
        const QImage scaled = size == icon.width() && size == icon.height()
            ? icon
            : icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
        if (!QDir().mkpath(dir) || !scaled.save(file, "PNG")) {
            std::fprintf(stderr, "kelora-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
