// kelora-artwork: paints every picture of the program from scratch.
//
//   kelora-artwork OUT            paints each picture into OUT/<name>.png and lists them in
//                                 OUT/manifest.tsv for encode.py, which writes the real formats
//   kelora-artwork --preview PICTURES OUT
//                                 composes the three windows from the finished files
#include "art.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSet>

#include <cstdio>

namespace {

const char *formatName(art::Format format)
{
    switch (format) {
    case art::Format::Jpeg:
        return "jpeg";
    case art::Format::ProgressiveJpeg:
        return "progressive-jpeg";
    case art::Format::Gif:
        return "gif";
    case art::Format::Bmp:
        return "bmp";
    case art::Format::Ico:
        return "ico";
    }
    return "";
}

// True when some pixel is fully transparent; fails when a pixel is partly transparent.
bool transparency(const QImage &image, const QString &name)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool any = false;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(line[x]);
            if (a != 0 && a != 255) {
                std::fprintf(stderr, "kelora-artwork: %s has a partly transparent pixel\n",
                             qPrintable(name));
                std::exit(1);
            }
            any = any || a == 0;
        }
    }
    return any;
}

int paint(const QString &outDir)
{
    art::loadFonts();
    QList<art::Picture> pictures;
    art::paintScenes(pictures);
    art::paintMastheads(pictures);
    art::paintFaces(pictures);
    art::paintMarks(pictures);

    QDir().mkpath(outDir);
    QFile manifest(outDir + QStringLiteral("/manifest.tsv"));
    if (!manifest.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "kelora-artwork: cannot write %s\n", qPrintable(manifest.fileName()));
        return 1;
    }
    QSet<QString> names;
    for (const art::Picture &picture : std::as_const(pictures)) {
        if (names.contains(picture.name)) {
            std::fprintf(stderr, "kelora-artwork: %s painted twice\n", qPrintable(picture.name));
            return 1;
        }
        names.insert(picture.name);
        const bool clear
            = picture.format == art::Format::Gif && transparency(picture.image, picture.name);
        const QImage image = clear ? picture.image.convertToFormat(QImage::Format_ARGB32)
                                   : picture.image.convertToFormat(QImage::Format_RGB32);
        const QString file = outDir + QLatin1Char('/') + picture.name + QStringLiteral(".png");
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "kelora-artwork: cannot write %s\n", qPrintable(file));
            return 1;
        }
        const QString line = QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
                                 .arg(picture.name, QLatin1StringView(formatName(picture.format)))
                                 .arg(image.width())
                                 .arg(image.height())
                                 .arg(picture.colours)
                                 .arg(picture.dither ? 1 : 0)
                                 .arg(picture.quality)
                                 .arg(clear ? 1 : 0);
        manifest.write(line.toUtf8());
    }
    std::printf("kelora-artwork: painted %d pictures\n", int(pictures.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1StringView("--preview")) {
        art::loadFonts();
        return art::preview(args[2], args[3]);
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kelora-artwork OUT | kelora-artwork --preview PICTURES OUT\n");
        return 2;
    }
    return paint(args[1]);
}
