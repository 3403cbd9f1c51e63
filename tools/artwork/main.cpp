// SPDX-License-Identifier: GPL-3.0-or-later
// kelora-artwork: paints every picture of the program from scratch.
//
//   kelora-artwork OUT            paints each picture into OUT/<name>.png and lists them in
//                                 OUT/manifest.tsv for encode.py, which writes the real formats;
//                                 paints each again at twice its size into OUT/2x/<name>.png,
//                                 and the theme icons into OUT/icons/<size>.png
//   kelora-artwork --preview PICTURES OUT [--density 2]
//                                 composes the three windows from the finished files (at
//                                 density 2 from the double-size files, at twice the size)
//   kelora-artwork --icons ICONS OUT.png
//                                 lays the theme icons out on one page to judge them
#include "art.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>

#include <cstdio>

namespace {

// Gives the token that the manifest's second column carries for each picture format. Every
// enumerator the switch names has its own spelling.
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
    // An image with no alpha channel counts as opaque, so the scan is skipped.
    if (!image.hasAlphaChannel())
        return false;
    // The conversion to non-premultiplied ARGB32 lets each scanline be read as QRgb values,
    // whatever the source format was.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool any = false;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(line[x]);
            // A GIF marks a pixel as either fully transparent or opaque, so any alpha other than 0
            // or 255 cannot be kept.
            if (a != 0 && a != 255) {
                std::fprintf(stderr, "kelora-artwork: %s has a partly transparent pixel\n",
                             qPrintable(name));
                // This exits the whole process instead of returning, so no further pictures or
                // manifest lines are written.
                std::exit(1);
            }
            any = any || a == 0;
        }
    }
    return any;
}

// Runs the four painters in a fixed order. paint calls this once per density, so every painter
// must append the same names at density 2 as at density 1.
QList<art::Picture> paintAll()
{
    QList<art::Picture> pictures;
    art::paintScenes(pictures);
    art::paintMastheads(pictures);
    art::paintFaces(pictures);
    art::paintMarks(pictures);
    return pictures;
}

bool save(const QImage &image, const QString &file)
{
    if (image.save(file, "PNG"))
        return true;
    std::fprintf(stderr, "kelora-artwork: cannot write %s\n", qPrintable(file));
    return false;
}

// The order matters. Singles and the manifest are written at density 1, then the doubles at
// density 2 are checked against the map filled here, then the icons are painted after density is
// set back to 1.
int paint(const QString &outDir)
{
    art::loadFonts();
    art::setDensity(1);
    const QList<art::Picture> pictures = paintAll();

    // The result of mkpath is not checked. A directory that cannot be made shows up when the
    // manifest fails to open.
    QDir().mkpath(outDir);
    QFile manifest(outDir + QStringLiteral("/manifest.tsv"));
    if (!manifest.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "kelora-artwork: cannot write %s\n", qPrintable(manifest.fileName()));
        return 1;
    }
    // Each picture's size and whether it is transparent, which its double must match.
    QHash<QString, std::pair<QSize, bool>> painted;
    for (const art::Picture &picture : pictures) {
        // A repeated name would overwrite the same PNG and add a second manifest row, so it stops
        // the run.
        if (painted.contains(picture.name)) {
            std::fprintf(stderr, "kelora-artwork: %s painted twice\n", qPrintable(picture.name));
            return 1;
        }
        // Only a GIF with a fully transparent pixel keeps its alpha. Every other picture is
        // flattened to RGB32.
        const bool clear
            = picture.format == art::Format::Gif && transparency(picture.image, picture.name);
        const QImage image = clear ? picture.image.convertToFormat(QImage::Format_ARGB32)
                                   : picture.image.convertToFormat(QImage::Format_RGB32);
        painted.insert(picture.name, {image.size(), clear});
        if (!save(image, outDir + QLatin1Char('/') + picture.name + QStringLiteral(".png")))
            return 1;
        // The row holds these tab-separated columns: name, format, width, height, colours, dither
        // (0 or 1), quality, and transparent (0 or 1).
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

    // The same pictures at twice the size, drawn anew: a transparent one keeps the real
    // coverage of its edges.
    art::setDensity(2);
    const QList<art::Picture> doubles = paintAll();
    const QString doubleDir = outDir + QStringLiteral("/2x");
    QDir().mkpath(doubleDir);
    for (const art::Picture &picture : doubles) {
        // Each double must share a name with a single, be exactly twice its size (a 72x22 single
        // needs a 144x44 double) and carry a device pixel ratio of 2.
        const auto single = painted.constFind(picture.name);
        if (single == painted.constEnd() || picture.image.size() != single->first * 2
            || picture.image.devicePixelRatio() != 2) {
            std::fprintf(stderr, "kelora-artwork: %s is not painted at twice its size\n",
                         qPrintable(picture.name));
            return 1;
        }
        // The format follows the single's transparency decision, so both files of a pair use the
        // same format. The double itself is not scanned again.
        QImage image = picture.image.convertToFormat(single->second ? QImage::Format_ARGB32
                                                                    : QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        if (!save(image, doubleDir + QLatin1Char('/') + picture.name + QStringLiteral(".png")))
            return 1;
    }
    // The loop only proves that each double has a single. Equal counts catch a single that was not
    // painted again.
    if (doubles.size() != pictures.size()) {
        std::fprintf(stderr, "kelora-artwork: %d pictures at twice the size, %d at their own\n",
                     int(doubles.size()), int(pictures.size()));
        return 1;
    }

    // Density goes back to 1 so that each icon's size is given in plain pixels.
    art::setDensity(1);
    const QString iconDir = outDir + QStringLiteral("/icons");
    QDir().mkpath(iconDir);
    for (int size : art::themeIconSizes) {
        const QImage icon = art::themeIcon(size).convertToFormat(QImage::Format_ARGB32);
        // An icon must be exactly size by size. A 48 pixel icon painted at 48x47 stops the run.
        if (icon.size() != QSize(size, size)) {
            std::fprintf(stderr, "kelora-artwork: the %d pixel icon is painted at %dx%d\n", size,
                         icon.width(), icon.height());
            return 1;
        }
        // The file is named by its size, for example icons/48.png.
        if (!save(icon, iconDir + QStringLiteral("/%1.png").arg(size)))
            return 1;
    }
    std::printf("kelora-artwork: painted %d pictures, their doubles and %d icons\n",
                int(pictures.size()), int(std::size(art::themeIconSizes)));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The platform must be set before QGuiApplication is constructed, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // arguments() includes the program name at index 0, so a size of 4 means three user arguments.
    const QStringList args = app.arguments();
    // Only density 1 or 2 is accepted. For example, "--preview P O --density 3" has 6 arguments,
    // fails the density test, and falls through to the usage message, because 6 is not 2.
    if ((args.size() == 4 || (args.size() == 6 && args[4] == QLatin1StringView("--density")))
        && args[1] == QLatin1StringView("--preview")) {
        art::loadFonts();
        const int density = args.size() == 6 ? args[5].toInt() : 1;
        if (density == 1 || density == 2)
            return art::preview(args[2], args[3], density);
    }
    if (args.size() == 4 && args[1] == QLatin1StringView("--icons"))
        return art::iconSheet(args[2], args[3]);
    // Any other single argument that starts with a dash is rejected, so a mistyped option is not
    // taken as the output directory.
    if (args.size() != 2 || args[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr,
                     "usage: kelora-artwork OUT | kelora-artwork --preview PICTURES OUT "
                     "[--density 2] | kelora-artwork --icons ICONS OUT.png\n");
        // Exit code 2 marks a usage error. Painting failures return 1.
        return 2;
    }
    return paint(args[1]);
}
