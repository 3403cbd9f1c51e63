// SPDX-License-Identifier: GPL-3.0-or-later
// Composes the three windows from the finished picture files, and a contact sheet of them all, laid
// out as the windows lay them out, so the artwork can be judged together rather than one file at a
// time.
#include "art.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace art {

namespace {

// One control's rectangle in twips, the picture file it shows, and the face colour for a button.
// Shapes and labels use an empty name.
struct Place
{
    const char *name;             // picture file
    int left, top, width, height; // twips
    QColor face = buttonFace;
};

// Converts twips to pixels at 15 twips per pixel. For example, left 3120 becomes 208 and width
// 8655 becomes 577.
QRectF pixels(const Place &p)
{
    return QRectF(p.left / 15.0, p.top / 15.0, p.width / 15.0, p.height / 15.0);
}

// The finished files, named as the catalogue names them; at density 2 each is read from its
// double, <name without extension>.png, and keeps the size of the original on the page.
class Pictures
{
public:
    // Loads named picture files from dir. At a density above 1, the last extension becomes .png,
    // so portal.Command5.picture.jpg is read as portal.Command5.picture.png. Any file that cannot
    // be read ends the program with exit status 1.
    Pictures(const QString &dir, int density) : m_dir(dir), m_density(density) { }
    QImage operator()(const char *name) const
    {
        QString file = QLatin1StringView(name);
        if (m_density > 1)
            file = file.left(file.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".png");
        QImage image(m_dir + QLatin1Char('/') + file);
        if (image.isNull()) {
            std::fprintf(stderr, "kelora-artwork: cannot read %s\n", qPrintable(file));
            std::exit(1);
        }
        // The device pixel ratio makes a double-size image draw at its original logical size.
        image.setDevicePixelRatio(m_density);
        return image;
    }
    int density() const { return m_density; }

private:
    QString m_dir;
    int m_density;
};

// A window's canvas: its size in the program's pixels, at the pictures' density.
QImage window(int width, int height, const Pictures &pic)
{
    // The buffer has density times the pixels. The ratio set next keeps all drawing coordinates in
    // the program's own pixels.
    QImage win(width * pic.density(), height * pic.density(), QImage::Format_RGB32);
    win.setDevicePixelRatio(pic.density());
    return win;
}

// Grey and white squares behind a picture, where its clear pixels show.
void checkerboard(QPainter &p, const QRect &r, int square)
{
    // Edge squares are cut short with min. The colour depends on the parity of (cx + cy) / square;
    // for example, square 8, cx 8 and cy 0 give 1, the darker grey.
    for (int cy = 0; cy < r.height(); cy += square)
        for (int cx = 0; cx < r.width(); cx += square)
            p.fillRect(QRect(r.left() + cx, r.top() + cy, std::min(square, r.width() - cx),
                             std::min(square, r.height() - cy)),
                       ((cx + cy) / square) % 2 ? QColor(0xb0, 0xb0, 0xb0)
                                                : QColor(0xe8, 0xe8, 0xe8));
}

// A raised push button showing a picture centred on its face, clipped to it.
void button(QPainter &p, const QRectF &r, const QImage &picture, const QColor &face)
{
    p.save();
    // The face is filled and the picture is clipped to r. The picture is centred by its logical
    // size, and the offset is rounded to whole pixels.
    p.fillRect(r, face);
    p.setClipRect(r);
    const QSizeF size = picture.deviceIndependentSize();
    p.drawImage(QPointF(std::round(r.left() + (r.width() - size.width()) / 2),
                        std::round(r.top() + (r.height() - size.height()) / 2)),
                picture);
    // Clipping is turned off so the bevel lands on the button's edges: white lines on the top and
    // left, dark grey on the bottom and right, one pixel in.
    p.setClipping(false);
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), QPointF(r.right() - 1, r.top()));
    p.drawLine(r.topLeft(), QPointF(r.left(), r.bottom() - 1));
    p.setPen(QColor(0x69, 0x69, 0x69));
    p.drawLine(QPointF(r.left(), r.bottom() - 1), QPointF(r.right() - 1, r.bottom() - 1));
    p.drawLine(QPointF(r.right() - 1, r.top()), QPointF(r.right() - 1, r.bottom() - 1));
    p.restore();
}

void label(QPainter &p, const QRectF &r, const QString &text, const QFont &f, const QColor &c)
{
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop, text);
    p.restore();
}

QImage portal(const Pictures &pic)
{
    // The window is 986 × 685 pixels. The background goes down first, then controls are painted
    // from the lowest up, so later ones cover earlier ones.
    QImage win = window(986, 685, pic);
    QPainter p(&win);
    p.drawImage(0, 0, pic("portal.window.picture.jpg"));
    const QColor highlight(0x30, 0x8c, 0xc6);
    // Windowless controls, the lowest first.
    p.setPen(QPen(highlight, 1));
    // Hatched ellipse with a diagonal-cross brush, outlined in the highlight colour.
    p.setBrush(QBrush(QColor(0, 192, 192), Qt::DiagCrossPattern));
    p.drawEllipse(pixels({"", 3120, 3480, 8655, 4455}));
    p.drawImage(pixels({"", 5400, 4080, 4170, 1500}).topLeft(), pic("portal.Image2.picture.gif"));
    p.drawImage(pixels({"", 5520, 5400, 4170, 855}).topLeft(), pic("portal.Image3.picture.gif"));
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    // Three filled black rectangles, drawn before the labels and images that sit on them.
    for (const Place &shape : {Place{"", 360, 8880, 14175, 855}, Place{"", 12000, 960, 2535, 8055},
                               Place{"", 360, 960, 2535, 7935}})
        p.drawRect(pixels(shape));
    QFont arial(face::helvetica);
    arial.setPixelSize(19);
    arial.setBold(true);
    // The date and time are fixed text, so every composition looks the same.
    label(p, pixels({"", 3840, 1200, 1815, 615}), QStringLiteral("12/10/2025"), arial,
          QColor(212, 208, 200));
    label(p, pixels({"", 9600, 1200, 2055, 615}), QStringLiteral("10:41:05 PM"), arial,
          QColor(212, 208, 200));
    p.drawImage(pixels({"", 6120, 600, 3000, 3045}).topLeft(), pic("portal.Image1.picture.gif"));
    p.setPen(highlight);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(pixels({"", 3600, 1080, 2295, 735}));
    p.drawEllipse(pixels({"", 9240, 1080, 2295, 735}));
    // This image starts 16 pixels left of the window's edge, so its left part is cut off.
    p.drawImage(QPointF(-16, 0), pic("portal.Image5.picture.gif"));
    p.drawImage(pixels({"", 13680, 0, 525, 480}).topLeft(), pic("portal.Image6.picture.gif"));
    p.drawImage(pixels({"", 14280, 0, 525, 480}).topLeft(), pic("portal.Image4.picture.gif"));
    QFont britannic(face::gothic);
    britannic.setPixelSize(15);
    britannic.setBold(true);
    label(p, QRectF(856, 656, 130, 18), QStringLiteral("Created by - Orvek"), britannic, Qt::black);

    // The picture buttons, topmost last.
    const Place buttons[] = {{"Command5.picture.jpg", 12120, 6720, 2295, 615},
                             {"Command11.picture.jpg", 8760, 7200, 1335, 465},
                             {"Command43.picture.gif", 6360, 6240, 2415, 855},
                             {"Command42.picture.jpg", 9840, 2880, 1815, 735},
                             {"Command41.picture.gif", 3240, 2760, 2055, 735},
                             {"Command2.picture.jpg", 5400, 8160, 1935, 615},
                             {"Command40.picture.jpg", 12120, 5880, 2295, 735},
                             {"Command39.picture.jpg", 3240, 8160, 2055, 585},
                             {"Command38.picture.jpg", 12120, 9000, 2175, 615},
                             {"Command37.picture.jpg", 5280, 9000, 2175, 615},
                             {"Command36.picture.jpg", 3000, 9000, 2055, 615},
                             {"Command35.picture.jpg", 9840, 9000, 2055, 585},
                             {"Command34.picture.jpg", 600, 9000, 2175, 615},
                             {"Command33.picture.jpg", 7560, 9000, 2175, 585},
                             {"Command32.picture.jpg", 480, 4200, 2295, 585},
                             {"Command31.picture.jpg", 480, 1800, 2295, 585},
                             {"Command30.picture.jpg", 480, 1080, 2295, 585},
                             {"Command19.picture.jpg", 9720, 8160, 2055, 585, Qt::white},
                             {"Command9.picture.gif", 10320, 5640, 1365, 495},
                             {"Command29.picture.jpg", 7440, 8160, 2175, 615},
                             {"Command28.picture.jpg", 480, 8160, 2295, 615},
                             {"Command27.picture.jpg", 480, 7440, 2295, 615},
                             {"Command26.picture.jpg", 480, 6600, 2295, 735},
                             {"Command23.picture.jpg", 480, 5760, 2295, 735},
                             {"Command25.picture.jpg", 12120, 8160, 2295, 615},
                             {"Command24.picture.jpg", 480, 4920, 2295, 735},
                             {"Command22.picture.jpg", 480, 2520, 2295, 735},
                             {"Command21.picture.jpg", 480, 3360, 2295, 680},
                             {"Command20.picture.bmp", 12120, 2640, 2295, 735},
                             {"Command18.picture.jpg", 12120, 5040, 2295, 735},
                             {"Command17.picture.jpg", 12120, 7440, 2295, 615},
                             {"Command15.picture.jpg", 12120, 1080, 2295, 615},
                             {"Command14.picture.jpg", 12120, 4320, 2295, 615},
                             {"Command13.picture.jpg", 12120, 1800, 2295, 735},
                             {"Command12.picture.jpg", 12120, 3480, 2295, 735},
                             {"Command10.picture.jpg", 9840, 6480, 1335, 495},
                             {"Command8.picture.gif", 10320, 4920, 1215, 495},
                             {"Command7.picture.gif", 9360, 4320, 1455, 495},
                             {"Command6.picture.gif", 5280, 7200, 1335, 495},
                             {"Command4.picture.gif", 3960, 6600, 1215, 495},
                             {"Command1.picture.jpg", 6960, 7440, 1215, 495},
                             {"Command3.picture.jpg", 3360, 5040, 1215, 495},
                             {"siyatha.picture.jpg", 3960, 4440, 1215, 495},
                             {"rivira.picture.gif", 3240, 5760, 1335, 495},
                             {"lakbima.picture.jpg", 8400, 3720, 1335, 495},
                             {"lankadeepa.picture.jpg", 6720, 3600, 1455, 495},
                             {"silumina.picture.gif", 5160, 3840, 1335, 495}};
    // The array is walked from its end, so its first entry is painted last and covers any later
    // entry it overlaps.
    for (int i = int(std::size(buttons)) - 1; i >= 0; --i) {
        // Button pictures are stored under the window's name as a prefix.
        const QByteArray file = QByteArray("portal.") + buttons[i].name;
        // A face given in the entry overrides the Place default; here only one button sets white.
        button(p, pixels(buttons[i]), pic(file.constData()), buttons[i].face);
    }
    return win;
}

QImage splash(const Pictures &pic)
{
    QImage win = window(492, 306, pic);
    QPainter p(&win);
    p.drawImage(0, 0, pic("splash.window.picture.jpg"));
    QFont display(face::chancery);
    display.setPixelSize(21);
    display.setWeight(QFont::Black);
    // Fixed label text in a heavy chancery face, drawn before the images that sit above it.
    label(p, QRectF(200, 208, 137, 33), QStringLiteral("Loading.........."), display,
          QColor(128, 128, 128));
    p.drawImage(QPointF(152, 0), pic("portal.Image1.picture.gif"));
    p.drawImage(QPointF(232, 160), pic("splash.Image2.picture.gif"));
    // The progress bar part way, a picture box (above the images) clipped to its width.
    p.setClipRect(QRectF(40, 248, 281, 33));
    p.drawImage(QPointF(40, 248), pic("splash.Picture1.picture.gif"));
    return win;
}

// held selects the button's second picture, showing the pressed state. The same picture also
// appears at (128, 192).
QImage about(const Pictures &pic, bool held)
{
    QImage win = window(462, 291, pic);
    QPainter p(&win);
    p.drawImage(0, 0, pic("about.window.picture.jpg"));
    p.drawImage(QPointF(56, 80), pic("about.Image3.picture.gif"));
    p.drawImage(QPointF(128, 192), pic("about.Command1.second-picture.gif"));
    p.drawImage(QPointF(136, 16), pic("portal.Image1.picture.gif"));
    p.drawImage(QPointF(144, 240), pic("about.Image5.picture.gif"));
    button(p, QRectF(8, 8, 169, 41),
           pic(held ? "about.Command1.second-picture.gif" : "about.Command1.picture.gif"),
           buttonFace);
    return win;
}

// Every picture file at its natural size on a checkerboard, so that transparency shows, with
// its name beneath; the window backgrounds are left out (see the composed windows). At density
// 2 the sheet is twice as large, the doubles at their own size.
QImage sheet(const QString &dir, int density)
{
    // At a density above 1 the sheet lists only the .png doubles; otherwise it lists the original
    // formats. Files come in name order.
    const QStringList patterns = density > 1
        ? QStringList{QStringLiteral("*.png")}
        : QStringList{QStringLiteral("*.jpg"), QStringLiteral("*.gif"), QStringLiteral("*.bmp"),
                      QStringLiteral("*.ico")};
    const QStringList files = QDir(dir).entryList(patterns, QDir::Files, QDir::Name);
    const int width = 1320 * density;
    const int gap = 10 * density;
    const int caption = 14 * density;
    const int square = 8 * density;
    struct Cell
    {
        QImage image;
        QString name;
        QPoint at;
    };
    QList<Cell> cells;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    for (const QString &file : files) {
        // Window backgrounds are skipped, as they appear in the composed windows.
        if (file.contains(QLatin1StringView("window.picture")))
            continue;
        const QImage image(dir + QLatin1Char('/') + file);
        // A new row starts when an image would cross the right margin, unless it is the first in
        // its row (x > gap fails). An image wider than the sheet therefore still gets placed
        // instead of wrapping forever.
        if (x + image.width() > width - gap && x > gap) {
            x = gap;
            y += rowHeight + caption + gap;
            rowHeight = 0;
        }
        // The caption puts the second dotted part first, with the first in brackets, so
        // portal.Command5.picture.jpg becomes Command5 (portal).
        cells.append({image,
                      file.section(QLatin1Char('.'), 1, 1) + QStringLiteral(" (")
                          + file.section(QLatin1Char('.'), 0, 0) + QStringLiteral(")"),
                      QPoint(x, y)});
        // Each cell is at least 110 pixels wide at density 1, leaving room for the caption under
        // narrow images.
        x += std::max(image.width(), 110 * density) + gap;
        rowHeight = std::max(rowHeight, image.height());
    }
    // The height is known only after layout: the last row's top, plus its tallest image, its
    // caption and a gap.
    QImage out(width, y + rowHeight + caption + gap, QImage::Format_RGB32);
    out.fill(QColor(0x50, 0x50, 0x58));
    QPainter p(&out);
    QFont f(face::dejavu);
    f.setPixelSize(10 * density);
    p.setFont(f);
    for (const Cell &cell : std::as_const(cells)) {
        const QRect r(cell.at, cell.image.size());
        checkerboard(p, r, square);
        p.drawImage(r.topLeft(), cell.image);
        p.setPen(Qt::white);
        // The caption baseline sits 12 pixels (times density) below the image's bottom row, inside
        // the 14-pixel caption band.
        p.drawText(QPoint(r.left(), r.bottom() + 12 * density), cell.name);
    }
    return out;
}

} // namespace

// Creates out if needed and writes five PNGs into it. The chain of && stops at the first save that
// fails. Returns 0 when all saves succeed and the icon check passes, and 1 otherwise. A picture
// that cannot be read ends the program inside Pictures.
int preview(const QString &pictures, const QString &out, int density)
{
    const Pictures pic(pictures, density);
    QDir().mkpath(out);
    const bool ok = portal(pic).save(out + QStringLiteral("/portal.png"))
        && splash(pic).save(out + QStringLiteral("/splash.png"))
        && about(pic, false).save(out + QStringLiteral("/about.png"))
        && about(pic, true).save(out + QStringLiteral("/about-held.png"))
        && sheet(pictures, density).save(out + QStringLiteral("/sheet.png"));
    QImage icon = pic("portal.window.icon.ico");
    // The window icon must be 64 × 64 in logical pixels, so at density 2 its double must be 128
    // pixels square.
    const bool iconOk = icon.deviceIndependentSize() == QSizeF(64, 64);
    if (!ok || !iconOk) {
        std::fprintf(stderr, "kelora-artwork: the preview failed\n");
        return 1;
    }
    std::printf("kelora-artwork: windows composed in %s\n", qPrintable(out));
    return 0;
}

int iconSheet(const QString &icons, const QString &out)
{
    // Each size as it is, on a light ground, a dark one and a checkerboard, then enlarged four
    // times without smoothing, so that every pixel of the small ones can be judged.
    const int gap = 16;
    QList<QImage> images;
    int width = gap;
    int tallest = 0;
    for (int size : themeIconSizes) {
        // Each size s is read from s.png. A missing or wrongly sized file returns 1 before
        // anything is drawn.
        QImage image(icons + QStringLiteral("/%1.png").arg(size));
        if (image.size() != QSize(size, size)) {
            std::fprintf(stderr, "kelora-artwork: cannot read the %d pixel icon\n", size);
            return 1;
        }
        images.append(image);
        // The first three rows are as wide as all sizes laid side by side, and each row is as tall
        // as the largest size.
        width += size + gap;
        tallest = std::max(tallest, size);
    }
    // The sizes up to 64 pixels, enlarged, in one row.
    const int zoom = 4;
    const int zoomedMost = 64;
    int zoomedWidth = gap;
    for (int size : themeIconSizes)
        if (size <= zoomedMost)
            zoomedWidth += size * zoom + gap;
    // The page fits the wider of the two layouts. Its height is three rows of tallest + gap, plus
    // 64 × 4 = 256 for the enlarged row, plus two gaps.
    QImage page(std::max(width, zoomedWidth), 3 * (tallest + gap) + zoomedMost * zoom + 2 * gap,
                QImage::Format_RGB32);
    page.fill(QColor(0x80, 0x80, 0x88));
    QPainter p(&page);
    // An invalid QColor marks the third row, which gets a checkerboard instead of a flat ground.
    const QColor grounds[] = {QColor(0xf4, 0xf4, 0xf4), QColor(0x24, 0x26, 0x2c), QColor()};
    for (int row = 0; row < 3; ++row) {
        int x = gap;
        const int y = gap + row * (tallest + gap);
        for (const QImage &image : std::as_const(images)) {
            const QRect r(QPoint(x, y), image.size());
            if (grounds[row].isValid())
                p.fillRect(r.adjusted(-4, -4, 4, 4), grounds[row]);
            else
                checkerboard(p, r, 8);
            p.drawImage(r.topLeft(), image);
            x += image.width() + gap;
        }
    }
    int x = gap;
    const int y = gap + 3 * (tallest + gap);
    for (const QImage &image : std::as_const(images)) {
        // The enlarged row stops at the first image wider than 64 pixels.
        if (image.width() > zoomedMost)
            break;
        const QRect r(QPoint(x, y), image.size() * zoom);
        checkerboard(p, r, 8);
        // Drawing into a rectangle four times the size scales the image by zoom.
        p.drawImage(r, image);
        x += r.width() + gap;
    }
    // The painter is ended before the page is saved.
    p.end();
    if (!page.save(out)) {
        std::fprintf(stderr, "kelora-artwork: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

} // namespace art
