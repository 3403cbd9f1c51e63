// SPDX-License-Identifier: GPL-3.0-or-later
// Shared tools of the artwork painter: pictures to write, fonts, lettering, colour helpers and
// the small drawn motifs that several pictures use.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <functional>

namespace art {

// ---- What the painter hands to the encoder -------------------------------------------------

enum class Format { Jpeg, ProgressiveJpeg, Gif, Bmp, Ico };

// One output file. A transparent picture's pixels have alpha 0 or 255 only.
struct Picture
{
    QString name; // file name without extension, the first asset id that uses the file
    Format format;
    QImage image;
    int colours = 256;   // GIF palette size (a power of two), BMP and ICO always 256
    bool dither = false; // error diffusion while reducing to the palette
    int quality = 92;    // JPEG quality
};

// A baseline JPEG at the quality every JPEG picture takes.
inline Picture jpeg(const QString &name, const QImage &image)
{
    return {name, Format::Jpeg, image.convertToFormat(QImage::Format_RGB32), 256, false, 94};
}

inline Picture gif(const QString &name, const QImage &image, int colours = 256)
{
    return {name, Format::Gif, image, colours, false, 0};
}

// Sinhala text written as UTF-16 escapes.
inline QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// ---- Fonts ---------------------------------------------------------------------------------

// The faces, registered from their files so that no other installed font can stand in.
namespace face {
inline const QString sinhalaSans = QStringLiteral("Noto Sans Sinhala");
inline const QString sinhalaSerif = QStringLiteral("Noto Serif Sinhala");
inline const QString sans = QStringLiteral("Noto Sans");
inline const QString serifDisplay = QStringLiteral("Noto Serif Display");
inline const QString century = QStringLiteral("C059");
inline const QString palatino = QStringLiteral("P052");
inline const QString bookman = QStringLiteral("URW Bookman");
inline const QString gothic = QStringLiteral("URW Gothic");
inline const QString helvetica = QStringLiteral("Nimbus Sans");
inline const QString narrow = QStringLiteral("Nimbus Sans Narrow");
inline const QString roman = QStringLiteral("Nimbus Roman");
inline const QString chancery = QStringLiteral("Z003");
inline const QString dejavu = QStringLiteral("DejaVu Sans");
} // namespace face

// Registers every face from its file; exits with a message when one is missing.
void loadFonts();

QFont font(const QString &family, int weight = QFont::Normal, bool italic = false);

// ---- Lettering -----------------------------------------------------------------------------

// One piece of a line of lettering: its text, face and size relative to the line.
struct Run
{
    QString text;
    QFont font;
    double scale = 1.0;
    double rise = 0.0; // baseline shift upwards, in units of the line's size
};

// The outline of shaped text on the baseline y = 0, at a nominal size of 100 pixels.
QPainterPath textPath(const QString &text, const QFont &font);
// Runs set one after the other on a common baseline.
QPainterPath runsPath(const QList<Run> &runs);
// Lines of lettering stacked under one another, each centred, with the given line pitch.
QPainterPath stackPath(const QList<QPainterPath> &lines, double pitch);

// Scales a path uniformly so that its ink fits the box, and places it by the alignment.
QPainterPath fit(const QPainterPath &path, const QRectF &box,
                 Qt::Alignment align = Qt::AlignCenter);
// Like fit, but with the ink height fixed (the width may then be narrowed to fit the box).
QPainterPath fitHeight(const QPainterPath &path, const QRectF &box, double inkHeight,
                       Qt::Alignment align = Qt::AlignCenter);

// Fills lettering, with an outline drawn beneath the fill (so the letters keep their weight).
void letter(QPainter &p, const QPainterPath &path, const QBrush &fill,
            const QColor &outline = QColor(), double outlineWidth = 0);
// Text fitted into a box (as fit(textPath(text, font), box, align)) and lettered.
void lettering(QPainter &p, const QString &text, const QFont &font, const QRectF &box,
               const QBrush &fill, Qt::Alignment align = Qt::AlignCenter,
               const QColor &outline = QColor(), double outlineWidth = 0);
// A hard drop shadow (a solid offset copy), for lettering that must read on any background.
void shadow(QPainter &p, const QPainterPath &path, QPointF offset, const QColor &colour,
            double outlineWidth = 0);

// A horizontal rainbow across a rectangle.
QLinearGradient rainbow(const QRectF &r, int alpha = 255);
QLinearGradient vertical(const QRectF &r, const QColor &top, const QColor &bottom);
QLinearGradient horizontal(const QRectF &r, const QColor &left, const QColor &right);

// The part of a button picture that its button shows: a picture is centred on the face and
// clipped to it, so a picture larger than its button shows only its middle. The rectangle is
// in the picture's coordinates, shrunk by a margin for the button's edge.
QRectF shown(int pictureWidth, int pictureHeight, int buttonWidth, int buttonHeight,
             double margin = 2.5);

// ---- Density -------------------------------------------------------------------------------

// Every picture is painted twice: at its own size, and at twice its size for screens with two
// device pixels to each of the program's pixels. The drawing code is the same for both and works
// in the picture's own pixels: a canvas at density 2 has a device pixel ratio of 2, so its
// painter lays the same shapes, lettering and gradients over twice as many pixels, and the same
// random draws make the same picture.
int density();
void setDensity(int density);

// ---- Images --------------------------------------------------------------------------------

// A premultiplied ARGB canvas filled with a colour (transparent by default), of the given size in
// the picture's own pixels and the current density.
QImage canvas(int width, int height, const QColor &fill = Qt::transparent);
// An image's rectangle in the picture's own pixels, whatever its density.
QRect bounds(const QImage &image);
// An antialiasing painter on an image.
struct Painter : QPainter
{
    explicit Painter(QImage &image) : QPainter(&image)
    {
        setRenderHint(Antialiasing);
        setRenderHint(SmoothPixmapTransform);
    }
};
// A canvas filled with a vertical gradient from top to bottom.
QImage shaded(int width, int height, const QColor &top, const QColor &bottom);

// Makes a layer ready for a GIF with one transparent entry: pixels whose coverage reaches the
// threshold become opaque, the rest transparent. With a backdrop (the picture that will lie
// behind, same size), kept edge pixels are blended towards it, as the eye would see them
// there; without one they keep their own colour, crisp, for pictures that sit on many
// backgrounds. At density 2 the layer keeps its real coverage (the file is a PNG with alpha).
QImage flatten(const QImage &layer, const QImage &backdrop = QImage(), double threshold = 0.5);
QImage flattenOn(const QImage &layer, const QColor &backdrop, double threshold = 0.35);

// A box blur of the given radius in the picture's own pixels, three passes (close to a gaussian).
QImage blur(const QImage &image, int radius);

// ---- Reproducible randomness ---------------------------------------------------------------

// A small fixed generator (splitmix64), the same sequence on every platform.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_state(seed) { }
    std::uint64_t next();
    double unit(); // [0, 1)
    double range(double low, double high) { return low + (high - low) * unit(); }

private:
    std::uint64_t m_state;
};

QColor mix(const QColor &a, const QColor &b, double t);

// ---- Motifs --------------------------------------------------------------------------------

// A Dharma wheel: rim, hub, eight spokes and eight knobs on the rim.
void dharmaWheel(QPainter &p, QPointF centre, double radius, const QColor &metal,
                 const QColor &edge);
// Our stand-in for a state emblem: a golden roundel ringed with lotus petals, a sun inside.
void stateEmblem(QPainter &p, QPointF centre, double radius);
// A wireframe globe.
void globe(QPainter &p, QPointF centre, double radius, const QColor &sea, const QColor &lines);
// An atom: three orbits and a nucleus.
void atom(QPainter &p, QPointF centre, double radius, const QColor &colour);
// A five-pointed star.
QPainterPath starPath(QPointF centre, double outer, double inner, double turn = 0);
// A stethoscope, earpieces at the top, chest piece at the bottom right.
void stethoscope(QPainter &p, const QRectF &box, const QColor &tube, const QColor &metal);
// An open lotus flower.
void lotus(QPainter &p, QPointF base, double size, const QColor &petal, const QColor &deep);
// A light bulb with rays.
void bulb(QPainter &p, QPointF centre, double radius, const QColor &glass, const QColor &rays);
// An open book seen from the front.
void book(QPainter &p, const QRectF &box, const QColor &cover, const QColor &pages);
// A flame of an oil lamp.
QPainterPath flamePath(QPointF base, double height);

// The product's emblem: the title in blue Sinhala letters on a light disc inside a ring of
// coloured figures joined hand to hand. With compact set it leaves out the subtitle and the
// figures' detail, for icon sizes. The drawing spans 2 * radius.
void emblem(QPainter &p, QPointF centre, double radius, bool compact);

// ---- The pictures --------------------------------------------------------------------------

// Adds the pictures of one group to the list.
void paintScenes(QList<Picture> &out);    // window backgrounds, gradient
void paintMastheads(QList<Picture> &out); // the newspapers' faces
void paintFaces(QList<Picture> &out);     // the other link buttons' faces
void paintMarks(QList<Picture> &out);     // emblem, icon, titles, strip, credits

// The backgrounds the transparent pictures are blended towards.
const QImage &portalBackground();
const QImage &splashBackground();
const QImage &aboutBackground();
// The face colour of the program's buttons, behind their transparent pictures.
inline const QColor buttonFace(0xef, 0xef, 0xef);

// The desktop's theme icon at one of its sizes: the program icon's emblem on a clear ground,
// drawn for that size (the smallest with less detail, set on whole pixels).
inline constexpr int themeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
QImage themeIcon(int size);

// Composes the three windows from the written files, to judge them as a whole; with density 2,
// from the double-size files, at twice the size.
int preview(const QString &pictures, const QString &out, int density);
// Lays the theme icons of a directory side by side on light, dark and clear grounds, the small
// ones also enlarged pixel by pixel, into one PNG.
int iconSheet(const QString &icons, const QString &out);

} // namespace art
