// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the picture catalogue and the embedded picture files: every row decodes to its
// size, every file has the layout its format row promises, shared pictures are one file; each
// picture's double is drawn at twice its size, and so are the theme icons at theirs.
#include "about/about_spec.h"
#include "assets/asset_catalogue.h"
#include "portal/portal_spec.h"
#include "splash/splash_spec.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>

using namespace kelora;

namespace {

const PictureAsset &asset(const QString &id)
{
    const PictureAsset *row = findAsset(id);
    if (!row)
        qFatal("no catalogue row %s", qPrintable(id));
    return *row;
}

QString extension(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg:
        return QStringLiteral("jpg");
    case PictureFormat::Gif:
        return QStringLiteral("gif");
    case PictureFormat::Bmp:
        return QStringLiteral("bmp");
    case PictureFormat::Ico:
        return QStringLiteral("ico");
    }
    return {};
}

// Little- and big-endian reads that return -1 past the end, so a short file fails a check
// instead of reading out of bounds.
qint64 le16(const QByteArray &d, qsizetype at)
{
    return at + 2 <= d.size() ? qFromLittleEndian<quint16>(d.constData() + at) : -1;
}
qint64 le32(const QByteArray &d, qsizetype at)
{
    return at + 4 <= d.size() ? qFromLittleEndian<quint32>(d.constData() + at) : -1;
}
qint64 les32(const QByteArray &d, qsizetype at)
{
    return at + 4 <= d.size() ? qFromLittleEndian<qint32>(d.constData() + at) : -1;
}
qint64 be16(const QByteArray &d, qsizetype at)
{
    return at + 2 <= d.size() ? qFromBigEndian<quint16>(d.constData() + at) : -1;
}
int byteAt(const QByteArray &d, qsizetype at)
{
    return at < d.size() ? quint8(d[at]) : -1;
}

// The frame header of a JPEG: which start-of-frame marker, the size and the colour components.
struct JpegFrame
{
    int marker = -1; // 0xC0 baseline, 0xC2 progressive
    int width = -1;
    int height = -1;
    int components = -1;
};

JpegFrame jpegFrame(const QByteArray &d)
{
    JpegFrame frame;
    if (be16(d, 0) != 0xFFD8)
        return frame;
    qsizetype at = 2;
    while (at + 4 <= d.size()) {
        if (byteAt(d, at) != 0xFF)
            return frame;
        const int marker = byteAt(d, at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const qint64 length = be16(d, at + 2);
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC;
        if (sof) {
            frame.marker = marker;
            frame.height = int(be16(d, at + 5));
            frame.width = int(be16(d, at + 7));
            frame.components = byteAt(d, at + 9);
            return frame;
        }
        if (marker == 0xDA || length < 2) // image data before any frame header
            return frame;
        at += 2 + length;
    }
    return frame;
}

// The block structure of a GIF.
struct GifLayout
{
    QByteArray signature;
    int width = -1;
    int height = -1;
    int globalPalette = 0; // entries, 0 when there is none
    int images = 0;
    bool interlaced = false;
    bool localPalette = false;
    int transparentFlags = 0; // graphic control extensions with the transparency flag
    int transparentIndex = -1;
    bool complete = false; // reached the trailer without running off the end
};

qsizetype skipSubBlocks(const QByteArray &d, qsizetype at)
{
    while (at < d.size()) {
        const int size = byteAt(d, at);
        if (size == 0)
            return at + 1;
        at += 1 + size;
    }
    return -1;
}

GifLayout gifLayout(const QByteArray &d)
{
    GifLayout gif;
    gif.signature = d.left(6);
    gif.width = int(le16(d, 6));
    gif.height = int(le16(d, 8));
    const int flags = byteAt(d, 10);
    if (flags < 0)
        return gif;
    qsizetype at = 13;
    if (flags & 0x80) {
        gif.globalPalette = 2 << (flags & 7);
        at += 3 * gif.globalPalette;
    }
    while (at >= 0 && at < d.size()) {
        const int introducer = byteAt(d, at);
        if (introducer == 0x3B) {
            gif.complete = true;
            return gif;
        }
        if (introducer == 0x21) {
            if (byteAt(d, at + 1) == 0xF9 && byteAt(d, at + 2) == 4 && (byteAt(d, at + 3) & 1)) {
                ++gif.transparentFlags;
                gif.transparentIndex = byteAt(d, at + 6);
            }
            at = skipSubBlocks(d, at + 2);
        } else if (introducer == 0x2C) {
            const int imageFlags = byteAt(d, at + 9);
            ++gif.images;
            gif.interlaced = gif.interlaced || (imageFlags & 0x40);
            at += 10;
            if (imageFlags & 0x80) {
                gif.localPalette = true;
                at += 3 * (2 << (imageFlags & 7));
            }
            at = skipSubBlocks(d, at + 1); // past the LZW code size
        } else {
            return gif;
        }
    }
    return gif;
}

// The one colour that no picture uses, to see where a picture lets the background through.
const QColor kBehind(1, 254, 3);

// The most repeated neighbouring lines (see repeatedLines) a picture drawn at its size may have.
constexpr double kRepeatedLines = 0.35;

// The theme icons the artwork generator draws, in the source tree.
constexpr int kThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString themeIconFile(int size)
{
    return QFINDTESTDATA(QStringLiteral("../packaging/icons/%1.png").arg(size));
}

// The share of neighbouring columns (or rows) of an image that are identical pixel for pixel,
// of all the pairs there are. An image enlarged by repeating pixels has one repeated column in
// each pair of a doubling, and one for every column it gained in any enlargement; a drawing has
// them only where it is one colour from side to side.
double repeatedLines(const QImage &image, Qt::Orientation orientation)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const bool columns = orientation == Qt::Horizontal;
    const int lines = columns ? argb.width() : argb.height();
    const int length = columns ? argb.height() : argb.width();
    if (lines < 2)
        return 0;
    int repeated = 0;
    for (int i = 1; i < lines; ++i) {
        bool same = true;
        for (int j = 0; j < length && same; ++j)
            same = columns ? argb.pixel(i, j) == argb.pixel(i - 1, j)
                           : argb.pixel(j, i) == argb.pixel(j, i - 1);
        repeated += same;
    }
    return double(repeated) / (lines - 1);
}

// The fewer repeated lines of the two directions: a picture that is one colour across (a
// vertical gradient) has many repeated columns but no repeated rows.
double repeatedLines(const QImage &image)
{
    return std::min(repeatedLines(image, Qt::Horizontal), repeatedLines(image, Qt::Vertical));
}

// An image as it looks over a mid grey, so that clear and partly clear pixels compare by what
// they let through.
QImage overGrey(const QImage &image)
{
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    return out;
}

// The image halved by averaging each 2 x 2 block, the way a smooth reduction does it.
QImage halved(const QImage &image)
{
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    QImage out(src.width() / 2, src.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            int sum[3] = {0, 0, 0};
            for (const QRgb c : {src.pixel(2 * x, 2 * y), src.pixel(2 * x + 1, 2 * y),
                                 src.pixel(2 * x, 2 * y + 1), src.pixel(2 * x + 1, 2 * y + 1)}) {
                sum[0] += qRed(c);
                sum[1] += qGreen(c);
                sum[2] += qBlue(c);
            }
            out.setPixel(x, y, qRgb((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4));
        }
    }
    return out;
}

// The mean absolute difference of two images of one size, over the three colour channels, in
// levels of 255.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (3.0 * x.width() * x.height());
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogueRows();
    void lookup_data();
    void lookup();
    void decodesToCatalogueSize_data();
    void decodesToCatalogueSize();
    void fileLayout_data();
    void fileLayout();
    void sharedPictures();
    void embeddedFiles();
    void transparency_data();
    void transparency();
    void descriptionsNameExactlyTheCatalogue();
    void doubleSize_data();
    void doubleSize();
    void themeIcons_data();
    void themeIcons();

private:
    void everyRow();
};

void TestAssets::everyRow()
{
    QTest::addColumn<QString>("id");
    for (const PictureAsset &row : allAssets())
        QTest::newRow(row.id.data()) << QString(row.id);
}

void TestAssets::catalogueRows()
{
    const auto rows = allAssets();
    QCOMPARE(rows.size(), size_t(70));
    QSet<QString> ids;
    QHash<PictureFormat, int> formats;
    int transparent = 0;
    for (const PictureAsset &row : rows) {
        ids.insert(QString(row.id));
        ++formats[row.format];
        if (row.transparent) {
            QCOMPARE(row.format, PictureFormat::Gif);
            ++transparent;
        }
        QVERIFY2(row.width > 0 && row.height > 0, row.id.data());
    }
    QCOMPARE(ids.size(), 70);
    QCOMPARE(formats[PictureFormat::Jpeg], 40);
    QCOMPARE(formats[PictureFormat::Gif], 25);
    QCOMPARE(formats[PictureFormat::Bmp], 1);
    QCOMPARE(formats[PictureFormat::Ico], 4);
    QCOMPARE(transparent, 14);
    // Grouped by window, in the order portal, splash, about, then the program's icon.
    QStringList windows;
    for (const PictureAsset &row : rows) {
        const QString window = QString(row.id).section(QLatin1Char('.'), 0, 0);
        if (windows.isEmpty() || windows.last() != window)
            windows.append(window);
    }
    QCOMPARE(windows, QStringList({"portal", "splash", "about", "program"}));
}

void TestAssets::lookup_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("found");
    QTest::newRow("first row") << "portal.window.picture" << true;
    QTest::newRow("last row") << "program.icon" << true;
    QTest::newRow("second picture") << "about.Command1.second-picture" << true;
    QTest::newRow("named button") << "portal.silumina.picture" << true;
    QTest::newRow("no button 16") << "portal.Command16.picture" << false;
    QTest::newRow("no Command44") << "portal.Command44.picture" << false;
    QTest::newRow("case matters") << "Portal.Command5.picture" << false;
    QTest::newRow("prefix of an id") << "portal.Command1" << false;
    QTest::newRow("id with more after it") << "portal.Command1.pictures" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAssets::lookup()
{
    QFETCH(QString, id);
    QFETCH(bool, found);
    const PictureAsset *row = findAsset(id);
    QCOMPARE(row != nullptr, found);
    if (row) {
        QCOMPARE(QString(row->id), id);
        QVERIFY(row >= allAssets().data() && row < allAssets().data() + allAssets().size());
    }
}

void TestAssets::decodesToCatalogueSize_data()
{
    everyRow();
}

void TestAssets::decodesToCatalogueSize()
{
    QFETCH(QString, id);
    const PictureAsset &row = asset(id);
    const QByteArray data = assetData(row);
    QVERIFY(!data.isEmpty());
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    QCOMPARE(reader.format(), readerFormat(row.format));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(row.width, row.height));
    QImage fromData;
    QVERIFY(fromData.loadFromData(data));
    QCOMPARE(fromData.size(), QSize(row.width, row.height));
}

void TestAssets::fileLayout_data()
{
    everyRow();
}

void TestAssets::fileLayout()
{
    QFETCH(QString, id);
    const PictureAsset &row = asset(id);
    const QByteArray d = assetData(row);
    switch (row.format) {
    case PictureFormat::Jpeg: {
        const JpegFrame frame = jpegFrame(d);
        const bool progressive = id == QLatin1StringView("portal.Command42.picture");
        QCOMPARE(frame.marker, progressive ? 0xC2 : 0xC0);
        QCOMPARE(frame.width, row.width);
        QCOMPARE(frame.height, row.height);
        QCOMPARE(frame.components, 3);
        break;
    }
    case PictureFormat::Gif: {
        const GifLayout gif = gifLayout(d);
        QCOMPARE(gif.signature, QByteArray("GIF89a"));
        QVERIFY(gif.complete);
        QCOMPARE(gif.width, row.width);
        QCOMPARE(gif.height, row.height);
        QCOMPARE(gif.images, 1);
        QVERIFY(!gif.interlaced);
        QVERIFY(!gif.localPalette);
        QVERIFY(gif.globalPalette >= 2 && gif.globalPalette <= 256);
        QCOMPARE(gif.transparentFlags, row.transparent ? 1 : 0);
        if (row.transparent)
            QVERIFY(gif.transparentIndex < gif.globalPalette);
        break;
    }
    case PictureFormat::Bmp: {
        QCOMPARE(d.left(2), QByteArray("BM"));
        QCOMPARE(le32(d, 2), qint64(d.size()));
        QCOMPARE(le32(d, 14), 40); // BITMAPINFOHEADER
        QCOMPARE(les32(d, 18), qint64(row.width));
        QCOMPARE(les32(d, 22), qint64(row.height)); // positive: stored bottom-up
        QCOMPARE(le16(d, 28), 8);                   // bits per pixel
        QCOMPARE(le32(d, 30), 0);                   // no compression
        QCOMPARE((le32(d, 10) - 14 - 40) / 4, 256); // palette entries before the pixels
        QVERIFY(le32(d, 46) == 0 || le32(d, 46) == 256);
        QCOMPARE(qint64(d.size()) - le32(d, 10), qint64((row.width + 3) / 4 * 4) * row.height);
        break;
    }
    case PictureFormat::Ico: {
        QCOMPARE(le16(d, 0), 0);
        QCOMPARE(le16(d, 2), 1); // an icon, not a cursor
        QCOMPARE(le16(d, 4), 1); // one image
        QCOMPARE(byteAt(d, 6), 64);
        QCOMPARE(byteAt(d, 7), 64);
        QCOMPARE(le16(d, 12), 8);
        const qint64 at = le32(d, 18);
        QCOMPARE(at + le32(d, 14), qint64(d.size()));
        // A bitmap, not a PNG: its header, then colour rows and mask rows counted together.
        QCOMPARE(le32(d, at), 40);
        QCOMPARE(les32(d, at + 4), 64);
        QCOMPARE(les32(d, at + 8), 128);
        QCOMPARE(le16(d, at + 14), 8);
        QCOMPARE(le32(d, at + 16), 0);
        const qint64 colours = le32(d, at + 32) ? le32(d, at + 32) : 256;
        const qint64 mask = at + 40 + 4 * colours + 64 * 64;
        QCOMPARE(qint64(d.size()) - mask, qint64(64 * 8)); // one bit a pixel, rows of 8 bytes
        const QByteArray bits = d.mid(mask);
        QVERIFY2(bits.count('\0') == bits.size(), "the mask hides some pixels");
        break;
    }
    }
}

void TestAssets::sharedPictures()
{
    // Rows that show the same picture, and only they, name one file.
    const QList<QSet<QString>> shared = {
        {"portal.Image1.picture", "splash.Image1.picture", "about.Image1.picture"},
        {"portal.window.icon", "splash.window.icon", "about.window.icon", "program.icon"},
        {"splash.Picture1.picture", "splash.Picture2.picture"},
        {"about.Command1.second-picture", "about.Image4.picture"},
    };
    QHash<QString, QSet<QString>> byFile;
    for (const PictureAsset &row : allAssets())
        byFile[QString(row.resource)].insert(QString(row.id));
    QList<QSet<QString>> groups;
    for (const QSet<QString> &ids : std::as_const(byFile))
        if (ids.size() > 1)
            groups.append(ids);
    QCOMPARE(groups.size(), shared.size());
    for (const QSet<QString> &group : shared) {
        QVERIFY2(groups.contains(group), qPrintable(QStringList(group.values()).join(u' ')));
        const PictureAsset &first = asset(*group.begin());
        for (const QString &id : group) {
            const PictureAsset &row = asset(id);
            QCOMPARE(row.format, first.format);
            QCOMPARE(QSize(row.width, row.height), QSize(first.width, first.height));
            QCOMPARE(row.transparent, first.transparent);
            QCOMPARE(assetData(row), assetData(first));
        }
    }
    // Each file is named after the first row that uses it, so a picture is found by its id.
    QStringList order;
    for (const PictureAsset &row : allAssets())
        order.append(QString(row.id));
    for (auto it = byFile.cbegin(); it != byFile.cend(); ++it) {
        QString first;
        for (const QString &id : order)
            if (it.value().contains(id)) {
                first = id;
                break;
            }
        const QString expected = QStringLiteral(":/pictures/") + first + QLatin1Char('.')
            + extension(asset(first).format);
        QCOMPARE(it.key(), expected);
    }
}

void TestAssets::embeddedFiles()
{
    // The resource holds exactly the catalogue's files, stored so that their bytes are used
    // where they lie.
    QSet<QString> files;
    for (const PictureAsset &row : allAssets())
        files.insert(QString(row.resource).section(QLatin1Char('/'), -1));
    const QStringList embedded = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    QCOMPARE(QSet<QString>(embedded.begin(), embedded.end()), files);
    for (const PictureAsset &row : allAssets()) {
        const QResource resource{QString(row.resource)};
        QVERIFY2(resource.isValid(), row.id.data());
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        const QByteArray data = assetData(row);
        QCOMPARE(data.size(), resource.size());
        QCOMPARE(static_cast<const void *>(data.constData()),
                 static_cast<const void *>(resource.data()));
    }
    // Beside them, one double for each file, named after it, and nothing else; rows that
    // share a file share its double.
    QSet<QString> doubles;
    for (const PictureAsset &row : allAssets())
        doubles.insert(doubleSizeResource(row).section(QLatin1Char('/'), -1));
    QCOMPARE(doubles.size(), files.size());
    const QStringList embeddedDoubles
        = QDir(QStringLiteral(":/pictures@2x")).entryList(QDir::Files);
    QCOMPARE(QSet<QString>(embeddedDoubles.begin(), embeddedDoubles.end()), doubles);
    QCOMPARE(doubleSizeResource(asset(QStringLiteral("splash.Image1.picture"))),
             QStringLiteral(":/pictures@2x/portal.Image1.picture.png"));
}

void TestAssets::transparency_data()
{
    QTest::addColumn<QString>("id");
    for (const PictureAsset &row : allAssets())
        if (row.format == PictureFormat::Gif || row.format == PictureFormat::Ico)
            QTest::newRow(row.id.data()) << QString(row.id);
}

void TestAssets::transparency()
{
    QFETCH(QString, id);
    const PictureAsset &row = asset(id);
    QImage picture;
    QVERIFY(picture.loadFromData(assetData(row)));
    picture = picture.convertToFormat(QImage::Format_ARGB32);

    // Drawn over a colour of its own, the picture shows that colour exactly where it is
    // transparent, and nowhere else.
    QImage scene(picture.size(), QImage::Format_RGB32);
    scene.fill(kBehind);
    QPainter painter(&scene);
    painter.drawImage(0, 0, picture);
    painter.end();

    int clear = 0;
    int partial = 0;
    int showing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = qAlpha(picture.pixel(x, y));
            clear += alpha == 0;
            partial += alpha != 0 && alpha != 255;
            const bool behind = scene.pixel(x, y) == kBehind.rgb();
            QCOMPARE(behind, alpha == 0);
            showing += behind;
        }
    }
    QCOMPARE(partial, 0);
    QCOMPARE(showing, clear);
    if (row.transparent) {
        QVERIFY2(clear > 0, "no pixel lets the background through");
        QVERIFY2(clear < picture.width() * picture.height(), "the picture is all background");
    } else {
        QCOMPARE(clear, 0);
    }
}

// Every picture a window description names is in the catalogue, and the catalogue holds
// nothing else but the program's own icon.
void TestAssets::descriptionsNameExactlyTheCatalogue()
{
    QSet<QString> named{QStringLiteral("program.icon")};
    for (const kelora::WindowSpec *spec :
         {&kelora::portalSpec(), &kelora::splashSpec(), &kelora::aboutSpec()}) {
        for (QLatin1StringView id : {spec->picture, spec->icon})
            named.insert(QString(id));
        for (const kelora::ControlSpec &control : spec->children) {
            for (QLatin1StringView id : {control.picture, control.secondPicture}) {
                if (!id.isEmpty())
                    named.insert(QString(id));
            }
        }
    }
    QSet<QString> catalogued;
    for (const kelora::PictureAsset &asset : kelora::allAssets())
        catalogued.insert(QString(asset.id));
    QCOMPARE(named, catalogued);
}

void TestAssets::doubleSize_data()
{
    everyRow();
}

// Every picture has a double, drawn at twice its size: a PNG with alpha exactly where the
// picture is transparent, not the picture with its pixels repeated, and the same picture once
// reduced.
void TestAssets::doubleSize()
{
    QFETCH(QString, id);
    const PictureAsset &row = asset(id);
    const QString path = doubleSizeResource(row);
    const QResource resource(path);
    QVERIFY2(resource.isValid(), qPrintable(path));
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage twice = reader.read();
    QVERIFY2(!twice.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(twice.size(), QSize(2 * row.width, 2 * row.height));
    QCOMPARE(twice.hasAlphaChannel(), row.transparent);

    // Drawn, not enlarged: a double has far fewer repeated columns or rows than the picture
    // with its pixels repeated, which has at least half (the most among the doubles is 0.26).
    QImage single;
    QVERIFY(single.loadFromData(assetData(row)));
    QVERIFY2(repeatedLines(twice) < kRepeatedLines,
             qPrintable(QString::number(repeatedLines(twice))));
    QVERIFY(repeatedLines(single.scaled(twice.size())) > kRepeatedLines);

    // Reduced to its own size it is the picture itself, as far as the picture's own file keeps
    // it: the JPEG, GIF, BMP and ICO files lose a little to their encoding (up to 3.6 levels on
    // average), and a transparent picture mixes its edge pixels with what lies behind it or
    // keeps them whole, where the double keeps their real coverage (up to 8.3 levels over
    // grey, for thin lettering). Another picture of the same size differs by 20 and more.
    const double difference = meanDifference(halved(overGrey(twice)), overGrey(single));
    QVERIFY2(difference < (row.transparent ? 10 : 5), qPrintable(QString::number(difference)));
}

void TestAssets::themeIcons_data()
{
    QTest::addColumn<int>("size");
    for (int size : kThemeIconSizes)
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
}

// The desktop's theme icons: an 8-bit RGBA PNG at each size, with clear corners, each drawn at
// its size rather than enlarged from a smaller one.
void TestAssets::themeIcons()
{
    QFETCH(int, size);
    const QString path = themeIconFile(size);
    QVERIFY2(!path.isEmpty(), "no icon file");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray d = file.readAll();
    QCOMPARE(d.left(8), QByteArray("\x89PNG\r\n\x1a\n"));
    QCOMPARE(d.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(qFromBigEndian<quint32>(d.constData() + 16), quint32(size));
    QCOMPARE(qFromBigEndian<quint32>(d.constData() + 20), quint32(size));
    QCOMPARE(byteAt(d, 24), 8); // bits per channel
    QCOMPARE(byteAt(d, 25), 6); // red, green, blue and alpha

    QImage icon;
    QVERIFY(icon.loadFromData(d, "png"));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    icon = icon.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);

    // An icon enlarged from a smaller one repeats a column and a row for every one it gained
    // (from 22 to 24 pixels, 2 of 23); one drawn at its size repeats only clear margins.
    const double repeated = repeatedLines(icon);
    QVERIFY2(repeated < 0.05, qPrintable(QString::number(repeated)));
    for (int smaller : kThemeIconSizes) {
        if (smaller >= size)
            break;
        const QImage small(themeIconFile(smaller));
        QVERIFY(repeatedLines(small.scaled(size, size)) >= 0.05);
    }
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
