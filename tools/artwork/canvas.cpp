// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts, lettering, canvases and colour helpers of the artwork painter.
#include "art.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace art {

// Builds the list of font files from three fixed folders, then registers each one in turn. If any
// file is absent or refused, the program stops with exit status 2 before anything is painted, so
// no picture is drawn with a substitute face. There are 38 files: 4 Sinhala, 8 Noto, 24 URW and 2
// DejaVu.
void loadFonts()
{
    const QString noto = QStringLiteral("/usr/share/fonts/truetype/noto/");
    const QString urw = QStringLiteral("/usr/share/fonts/opentype/urw-base35/");
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    QStringList files;
    for (const char *name : {"NotoSansSinhala", "NotoSerifSinhala"})
        for (const char *style : {"Regular", "Bold"})
            files << noto
                    + QStringLiteral("%1-%2.ttf")
                          .arg(QLatin1StringView(name), QLatin1StringView(style));
    for (const char *name : {"NotoSans", "NotoSerifDisplay"})
        for (const char *style : {"Regular", "Bold", "Italic", "BoldItalic"})
            files << noto
                    + QStringLiteral("%1-%2.ttf")
                          .arg(QLatin1StringView(name), QLatin1StringView(style));
    for (const char *name : {"C059-Roman",
                             "C059-Bold",
                             "C059-Italic",
                             "C059-BdIta",
                             "P052-Roman",
                             "P052-Bold",
                             "P052-Italic",
                             "P052-BoldItalic",
                             "URWBookman-Light",
                             "URWBookman-Demi",
                             "URWBookman-DemiItalic",
                             "URWGothic-Book",
                             "URWGothic-Demi",
                             "NimbusSans-Regular",
                             "NimbusSans-Bold",
                             "NimbusSans-Italic",
                             "NimbusSans-BoldItalic",
                             "NimbusSansNarrow-Regular",
                             "NimbusSansNarrow-Bold",
                             "NimbusRoman-Regular",
                             "NimbusRoman-Bold",
                             "NimbusRoman-Italic",
                             "NimbusRoman-BoldItalic",
                             "Z003-MediumItalic"})
        files << urw + QLatin1StringView(name) + QStringLiteral(".otf");
    for (const char *name : {"DejaVuSans", "DejaVuSans-Bold"})
        files << dejavu + QLatin1StringView(name) + QStringLiteral(".ttf");
    for (const QString &file : std::as_const(files)) {
        if (!QFileInfo::exists(file) || QFontDatabase::addApplicationFont(file) < 0) {
            std::fprintf(stderr, "kelora-artwork: cannot load the font %s\n", qPrintable(file));
            std::exit(2);
        }
    }
}

QFont font(const QString &family, int weight, bool italic)
{
    // The 100-pixel size matches the nominal size textPath works at. No hinting keeps outlines
    // unsnapped, so they scale cleanly when fit() resizes them.
    QFont f(family);
    f.setPixelSize(100);
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setKerning(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QPainterPath textPath(const QString &text, const QFont &font)
{
    // The size is forced to 100 whatever the caller's font says, so every outline starts at one
    // known scale and is sized later only by fit or the run's scale.
    QFont f = font;
    f.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, f, text);
    // Winding fill keeps overlapping glyph contours solid; with odd-even fill their overlaps would
    // show as holes.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath runsPath(const QList<Run> &runs)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    double x = 0;
    // Each run is scaled about its own baseline start and then moved along, and x advances by the
    // run's scaled advance width. For example, a run with scale 0.6 and rise 0.3 gets 60-pixel
    // letters with their baseline lifted 30 pixels, which is negative y because y grows downwards.
    for (const Run &run : runs) {
        QFont f = run.font;
        f.setPixelSize(100);
        const QPainterPath piece = textPath(run.text, f);
        QTransform t;
        t.translate(x, -run.rise * 100);
        t.scale(run.scale, run.scale);
        path.addPath(t.map(piece));
        x += QFontMetricsF(f).horizontalAdvance(run.text) * run.scale;
    }
    return path;
}

QPainterPath stackPath(const QList<QPainterPath> &lines, double pitch)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    double widest = 0;
    // The first pass finds the widest line so that the second pass can centre each line within
    // that width.
    for (const QPainterPath &line : lines)
        widest = std::max(widest, line.boundingRect().width());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRectF b = lines[i].boundingRect();
        path.addPath(lines[i].translated((widest - b.width()) / 2 - b.left(), i * pitch));
    }
    return path;
}

namespace {

// Scales the path's ink by sx and sy, then moves the ink's top-left corner to the aligned spot in
// the box. Without an alignment flag on an axis, the ink is centred on that axis, and Left wins
// over Right, Top over Bottom.
QPainterPath place(const QPainterPath &path, const QRectF &box, double sx, double sy,
                   Qt::Alignment align)
{
    const QRectF b = path.boundingRect();
    const double w = b.width() * sx;
    const double h = b.height() * sy;
    double x = box.left() + (box.width() - w) / 2;
    if (align & Qt::AlignLeft)
        x = box.left();
    else if (align & Qt::AlignRight)
        x = box.right() - w;
    double y = box.top() + (box.height() - h) / 2;
    if (align & Qt::AlignTop)
        y = box.top();
    else if (align & Qt::AlignBottom)
        y = box.bottom() - h;
    // The transforms apply from the last call back to the first. The ink's corner is moved to the
    // origin, then scaled, then moved to (x, y).
    QTransform t;
    t.translate(x, y);
    t.scale(sx, sy);
    t.translate(-b.left(), -b.top());
    QPainterPath placed = t.map(path);
    placed.setFillRule(Qt::WindingFill);
    return placed;
}

} // namespace

QPainterPath fit(const QPainterPath &path, const QRectF &box, Qt::Alignment align)
{
    const QRectF b = path.boundingRect();
    // The smaller ratio wins, so the ink fits both ways. For example, 400x80 ink in a 200x50 box
    // gives min(0.5, 0.625) = 0.5, so the ink becomes 200x40, centred with 5 pixels spare above
    // and below.
    const double s = std::min(box.width() / b.width(), box.height() / b.height());
    return place(path, box, s, s, align);
}

QPainterPath fitHeight(const QPainterPath &path, const QRectF &box, double inkHeight,
                       Qt::Alignment align)
{
    const QRectF b = path.boundingRect();
    const double sy = inkHeight / b.height();
    // The width scale is never larger than the height scale, so letters only get narrower, never
    // wider. For example, 400x80 ink at inkHeight 40 gives sy = 0.5; in a box 150 wide, sx =
    // 0.375, so the ink is 150x40.
    const double sx = std::min(sy, box.width() / b.width());
    return place(path, box, sx, sy, align);
}

void letter(QPainter &p, const QPainterPath &path, const QBrush &fill, const QColor &outline,
            double outlineWidth)
{
    if (outlineWidth > 0 && outline.isValid()) {
        // The pen is twice the requested width because the fill drawn on top hides its inner half.
        // That leaves outlineWidth visible outside the letters. The brush also fills the outline
        // pass so no gaps show inside it.
        p.setPen(QPen(outline, 2 * outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(outline);
        p.drawPath(path);
    }
    // The painter is left with no pen and the fill brush. Callers that draw more must set their
    // own pen and brush.
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

void lettering(QPainter &p, const QString &text, const QFont &font, const QRectF &box,
               const QBrush &fill, Qt::Alignment align, const QColor &outline, double outlineWidth)
{
    letter(p, fit(textPath(text, font), box, align), fill, outline, outlineWidth);
}

void shadow(QPainter &p, const QPainterPath &path, QPointF offset, const QColor &colour,
            double outlineWidth)
{
    // The copy is filled and outlined in one colour, so it reads as a solid offset silhouette.
    letter(p, path.translated(offset), colour, colour, outlineWidth);
}

QLinearGradient rainbow(const QRectF &r, int alpha)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    const QColor stops[]
        = {QColor(0xe8, 0x1b, 0x23), QColor(0xf7, 0x7f, 0x00), QColor(0xf5, 0xd0, 0x00),
           QColor(0x2e, 0xb8, 0x2e), QColor(0x00, 0xa0, 0xe0), QColor(0x2b, 0x4c, 0xd8),
           QColor(0x9b, 0x2f, 0xc8)};
    // The seven stops are spaced evenly, at i / 6 across the rectangle's width, all at the same
    // alpha.
    const int n = int(std::size(stops));
    for (int i = 0; i < n; ++i) {
        QColor c = stops[i];
        c.setAlpha(alpha);
        g.setColorAt(double(i) / (n - 1), c);
    }
    return g;
}

QLinearGradient vertical(const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

QLinearGradient horizontal(const QRectF &r, const QColor &left, const QColor &right)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, left);
    g.setColorAt(1, right);
    return g;
}

QRectF shown(int pictureWidth, int pictureHeight, int buttonWidth, int buttonHeight, double margin)
{
    // The picture is centred on the button, so the button's edges lie half the size difference in
    // from the picture's edges. For example, a 100x60 picture on an 80x40 button with margin 2.5
    // gives left 12.5, right 87.5, top 12.5 and bottom 47.5. A picture smaller than its button is
    // clamped to its own edges.
    const double left = std::max(0.0, (pictureWidth - buttonWidth) / 2.0 + margin);
    const double right
        = std::min(double(pictureWidth), (pictureWidth + buttonWidth) / 2.0 - margin);
    const double top = std::max(0.0, (pictureHeight - buttonHeight) / 2.0 + margin);
    const double bottom
        = std::min(double(pictureHeight), (pictureHeight + buttonHeight) / 2.0 - margin);
    return QRectF(left, top, right - left, bottom - top);
}

namespace {
// Shared by canvas() and setDensity(). It must be set before the pictures of a density are
// painted, because each canvas takes the value current when it is made.
int currentDensity = 1;
} // namespace

int density()
{
    return currentDensity;
}

void setDensity(int density)
{
    currentDensity = density;
}

QImage canvas(int width, int height, const QColor &fill)
{
    // The pixel count is multiplied by the density and the device pixel ratio is set to match.
    // Painters then keep working in the picture's own pixels.
    QImage image(width * currentDensity, height * currentDensity,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(currentDensity);
    image.fill(fill);
    return image;
}

QRect bounds(const QImage &image)
{
    // Dividing by the device pixel ratio gives the picture's own size. For example, a 200x100
    // image at ratio 2 gives 100x50.
    return QRect(QPoint(0, 0), image.deviceIndependentSize().toSize());
}

QImage shaded(int width, int height, const QColor &top, const QColor &bottom)
{
    QImage image = canvas(width, height);
    Painter p(image);
    p.fillRect(bounds(image), vertical(bounds(image), top, bottom));
    // Ends the painter before the image leaves the function, so the returned image holds the
    // finished gradient.
    p.end();
    return image;
}

QImage flatten(const QImage &layer, const QImage &backdrop, double threshold)
{
    // The double-size pictures are PNGs, which carry real coverage: their edges stay soft and
    // compose over whatever lies behind, so neither the threshold nor the backdrop is needed.
    if (layer.devicePixelRatio() > 1)
        return layer.convertToFormat(QImage::Format_ARGB32);
    const QImage src = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage under
        = backdrop.isNull() ? QImage() : backdrop.convertToFormat(QImage::Format_RGB32);
    QImage out(src.size(), QImage::Format_ARGB32);
    // The threshold is converted to an 8-bit alpha limit, rounded up. The default 0.5 gives 128,
    // and flattenOn's 0.35 gives 90.
    const int limit = int(std::ceil(threshold * 255));
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *s = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        const QRgb *u
            = under.isNull() ? nullptr : reinterpret_cast<const QRgb *>(under.constScanLine(y));
        QRgb *o = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(s[x]);
            // The a == 0 test keeps empty pixels transparent even when a threshold of 0 gives a
            // limit of 0.
            if (a < limit || a == 0) {
                o[x] = 0;
            } else if (u) {
                // This is the premultiplied source composited over the backdrop, giving an opaque
                // pixel. For example, with alpha 192, premultiplied red 150 and backdrop red 200:
                // k = 63, (200 * 63 + 127) / 255 = 49, so the red is 199. The backdrop is indexed
                // by the layer's own x and y, so it must match the layer's size.
                const int k = 255 - a;
                o[x] = qRgb(qRed(s[x]) + (qRed(u[x]) * k + 127) / 255,
                            qGreen(s[x]) + (qGreen(u[x]) * k + 127) / 255,
                            qBlue(s[x]) + (qBlue(u[x]) * k + 127) / 255);
            } else {
                // Without a backdrop, the edge pixel keeps its own unpremultiplied colour and is
                // made fully opaque.
                o[x] = qUnpremultiply(s[x]) | 0xff000000u;
            }
        }
    }
    return out;
}

QImage flattenOn(const QImage &layer, const QColor &backdrop, double threshold)
{
    // A solid backdrop the size of the layer, in real pixels, so flatten can index it row by row.
    QImage under(layer.size(), QImage::Format_RGB32);
    under.fill(backdrop);
    return flatten(layer, under, threshold);
}

QImage blur(const QImage &image, int radius)
{
    // Blurring premultiplied channels keeps transparent pixels from bleeding their colour into
    // visible edges. Averages of premultiplied values also never exceed the averaged alpha.
    QImage img = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The radius is given in the picture's own pixels, so at density 2 a radius of 3 becomes 6
    // real pixels.
    radius *= int(img.devicePixelRatio());
    if (radius < 1)
        return img;
    const int w = img.width();
    const int h = img.height();
    // Holds one row or column as four ints per pixel. It is sized for the longer side so both
    // kinds of pass can reuse it.
    std::vector<int> line(std::max(w, h) * 4);
    auto pass = [&](bool rows) {
        const int count = rows ? h : w;
        const int len = rows ? w : h;
        for (int i = 0; i < count; ++i) {
            auto at = [&](int j) -> QRgb & {
                return rows ? reinterpret_cast<QRgb *>(img.scanLine(i))[j]
                            : reinterpret_cast<QRgb *>(img.scanLine(j))[i];
            };
            for (int j = 0; j < len; ++j) {
                const QRgb c = at(j);
                line[4 * j] = qRed(c);
                line[4 * j + 1] = qGreen(c);
                line[4 * j + 2] = qBlue(c);
                line[4 * j + 3] = qAlpha(c);
            }
            int sum[4] = {0, 0, 0, 0};
            auto add = [&](int j, int sign) {
                // Indices past either end are clamped, so the edge pixel is repeated rather than
                // darkening the border with black.
                j = std::clamp(j, 0, len - 1);
                for (int k = 0; k < 4; ++k)
                    sum[k] += sign * line[4 * j + k];
            };
            // Primes the window sum over pixels -radius to +radius before the first output pixel.
            for (int j = -radius; j <= radius; ++j)
                add(j, 1);
            const int n = 2 * radius + 1;
            std::vector<QRgb> result(len);
            for (int j = 0; j < len; ++j) {
                result[j] = qRgba((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n,
                                  (sum[3] + n / 2) / n);
                // A sliding window: each step drops the pixel leaving on the left and adds the one
                // entering on the right. This keeps the cost independent of the radius.
                add(j - radius, -1);
                add(j + radius + 1, 1);
            }
            for (int j = 0; j < len; ++j)
                at(j) = result[j];
        }
    };
    // Three box passes in each direction approach a Gaussian, as the header says.
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
    return img;
}

std::uint64_t Random::next()
{
    // The state advances by a fixed step on each call and the result is then bit-mixed. The same
    // seed gives the same sequence on every platform.
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double Random::unit()
{
    // Keeps the top 53 bits and multiplies by 2^-53. This gives an evenly spaced double that is at
    // least 0 and always below 1.
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Straight interpolation of each RGBA channel: t = 0 gives a and t = 1 gives b. For example, t
    // = 0.25 from black to white gives a grey of 0.25.
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

} // namespace art
