// SPDX-License-Identifier: GPL-3.0-or-later
// The picture asset catalogue: every picture of the three windows and the program icon.
#include "assets/asset_catalogue.h"

#include <QResource>

#include <algorithm>
#include <array>

namespace kelora {

namespace {

using L1 = QLatin1StringView;

// Grouped by window; within a window its own pictures first, then the buttons (numbered ones
// by number, then the named ones), the picture boxes and the images. Rows that show the same
// picture name the same file.
// clang-format off
constexpr std::array<PictureAsset, 70> catalogue{{
    {.id = L1("portal.window.picture"), .format = PictureFormat::Jpeg, .width = 1600, .height = 1200, .transparent = false, .resource = L1(":/pictures/portal.window.picture.jpg")},
    {.id = L1("portal.window.icon"), .format = PictureFormat::Ico, .width = 64, .height = 64, .transparent = false, .resource = L1(":/pictures/portal.window.icon.ico")},
    {.id = L1("portal.Command1.picture"), .format = PictureFormat::Jpeg, .width = 72, .height = 22, .transparent = false, .resource = L1(":/pictures/portal.Command1.picture.jpg")},
    {.id = L1("portal.Command2.picture"), .format = PictureFormat::Jpeg, .width = 125, .height = 48, .transparent = false, .resource = L1(":/pictures/portal.Command2.picture.jpg")},
    {.id = L1("portal.Command3.picture"), .format = PictureFormat::Jpeg, .width = 70, .height = 21, .transparent = false, .resource = L1(":/pictures/portal.Command3.picture.jpg")},
    {.id = L1("portal.Command4.picture"), .format = PictureFormat::Gif, .width = 72, .height = 22, .transparent = false, .resource = L1(":/pictures/portal.Command4.picture.gif")},
    {.id = L1("portal.Command5.picture"), .format = PictureFormat::Jpeg, .width = 133, .height = 40, .transparent = false, .resource = L1(":/pictures/portal.Command5.picture.jpg")},
    {.id = L1("portal.Command6.picture"), .format = PictureFormat::Gif, .width = 72, .height = 22, .transparent = false, .resource = L1(":/pictures/portal.Command6.picture.gif")},
    {.id = L1("portal.Command7.picture"), .format = PictureFormat::Gif, .width = 72, .height = 22, .transparent = false, .resource = L1(":/pictures/portal.Command7.picture.gif")},
    {.id = L1("portal.Command8.picture"), .format = PictureFormat::Gif, .width = 72, .height = 22, .transparent = false, .resource = L1(":/pictures/portal.Command8.picture.gif")},
    {.id = L1("portal.Command9.picture"), .format = PictureFormat::Gif, .width = 76, .height = 38, .transparent = false, .resource = L1(":/pictures/portal.Command9.picture.gif")},
    {.id = L1("portal.Command10.picture"), .format = PictureFormat::Jpeg, .width = 100, .height = 30, .transparent = false, .resource = L1(":/pictures/portal.Command10.picture.jpg")},
    {.id = L1("portal.Command11.picture"), .format = PictureFormat::Jpeg, .width = 77, .height = 41, .transparent = false, .resource = L1(":/pictures/portal.Command11.picture.jpg")},
    {.id = L1("portal.Command12.picture"), .format = PictureFormat::Jpeg, .width = 144, .height = 48, .transparent = false, .resource = L1(":/pictures/portal.Command12.picture.jpg")},
    {.id = L1("portal.Command13.picture"), .format = PictureFormat::Jpeg, .width = 144, .height = 48, .transparent = false, .resource = L1(":/pictures/portal.Command13.picture.jpg")},
    {.id = L1("portal.Command14.picture"), .format = PictureFormat::Jpeg, .width = 144, .height = 48, .transparent = false, .resource = L1(":/pictures/portal.Command14.picture.jpg")},
    {.id = L1("portal.Command15.picture"), .format = PictureFormat::Jpeg, .width = 133, .height = 48, .transparent = false, .resource = L1(":/pictures/portal.Command15.picture.jpg")},
    {.id = L1("portal.Command17.picture"), .format = PictureFormat::Jpeg, .width = 169, .height = 56, .transparent = false, .resource = L1(":/pictures/portal.Command17.picture.jpg")},
    {.id = L1("portal.Command18.picture"), .format = PictureFormat::Jpeg, .width = 169, .height = 56, .transparent = false, .resource = L1(":/pictures/portal.Command18.picture.jpg")},
    {.id = L1("portal.Command19.picture"), .format = PictureFormat::Jpeg, .width = 144, .height = 36, .transparent = false, .resource = L1(":/pictures/portal.Command19.picture.jpg")},
    {.id = L1("portal.Command20.picture"), .format = PictureFormat::Bmp, .width = 144, .height = 48, .transparent = false, .resource = L1(":/pictures/portal.Command20.picture.bmp")},
    {.id = L1("portal.Command21.picture"), .format = PictureFormat::Jpeg, .width = 189, .height = 59, .transparent = false, .resource = L1(":/pictures/portal.Command21.picture.jpg")},
    {.id = L1("portal.Command22.picture"), .format = PictureFormat::Jpeg, .width = 144, .height = 48, .transparent = false, .resource = L1(":/pictures/portal.Command22.picture.jpg")},
    {.id = L1("portal.Command23.picture"), .format = PictureFormat::Jpeg, .width = 158, .height = 84, .transparent = false, .resource = L1(":/pictures/portal.Command23.picture.jpg")},
    {.id = L1("portal.Command24.picture"), .format = PictureFormat::Jpeg, .width = 144, .height = 48, .transparent = false, .resource = L1(":/pictures/portal.Command24.picture.jpg")},
    {.id = L1("portal.Command25.picture"), .format = PictureFormat::Jpeg, .width = 144, .height = 48, .transparent = false, .resource = L1(":/pictures/portal.Command25.picture.jpg")},
    {.id = L1("portal.Command26.picture"), .format = PictureFormat::Jpeg, .width = 132, .height = 40, .transparent = false, .resource = L1(":/pictures/portal.Command26.picture.jpg")},
    {.id = L1("portal.Command27.picture"), .format = PictureFormat::Jpeg, .width = 108, .height = 36, .transparent = false, .resource = L1(":/pictures/portal.Command27.picture.jpg")},
    {.id = L1("portal.Command28.picture"), .format = PictureFormat::Jpeg, .width = 144, .height = 48, .transparent = false, .resource = L1(":/pictures/portal.Command28.picture.jpg")},
    {.id = L1("portal.Command29.picture"), .format = PictureFormat::Jpeg, .width = 144, .height = 48, .transparent = false, .resource = L1(":/pictures/portal.Command29.picture.jpg")},
    {.id = L1("portal.Command30.picture"), .format = PictureFormat::Jpeg, .width = 148, .height = 40, .transparent = false, .resource = L1(":/pictures/portal.Command30.picture.jpg")},
    {.id = L1("portal.Command31.picture"), .format = PictureFormat::Jpeg, .width = 148, .height = 40, .transparent = false, .resource = L1(":/pictures/portal.Command31.picture.jpg")},
    {.id = L1("portal.Command32.picture"), .format = PictureFormat::Jpeg, .width = 148, .height = 40, .transparent = false, .resource = L1(":/pictures/portal.Command32.picture.jpg")},
    {.id = L1("portal.Command33.picture"), .format = PictureFormat::Jpeg, .width = 148, .height = 40, .transparent = false, .resource = L1(":/pictures/portal.Command33.picture.jpg")},
    {.id = L1("portal.Command34.picture"), .format = PictureFormat::Jpeg, .width = 148, .height = 40, .transparent = false, .resource = L1(":/pictures/portal.Command34.picture.jpg")},
    {.id = L1("portal.Command35.picture"), .format = PictureFormat::Jpeg, .width = 148, .height = 40, .transparent = false, .resource = L1(":/pictures/portal.Command35.picture.jpg")},
    {.id = L1("portal.Command36.picture"), .format = PictureFormat::Jpeg, .width = 148, .height = 40, .transparent = false, .resource = L1(":/pictures/portal.Command36.picture.jpg")},
    {.id = L1("portal.Command37.picture"), .format = PictureFormat::Jpeg, .width = 148, .height = 40, .transparent = false, .resource = L1(":/pictures/portal.Command37.picture.jpg")},
    {.id = L1("portal.Command38.picture"), .format = PictureFormat::Jpeg, .width = 148, .height = 40, .transparent = false, .resource = L1(":/pictures/portal.Command38.picture.jpg")},
    {.id = L1("portal.Command39.picture"), .format = PictureFormat::Jpeg, .width = 144, .height = 36, .transparent = false, .resource = L1(":/pictures/portal.Command39.picture.jpg")},
    {.id = L1("portal.Command40.picture"), .format = PictureFormat::Jpeg, .width = 144, .height = 48, .transparent = false, .resource = L1(":/pictures/portal.Command40.picture.jpg")},
    {.id = L1("portal.Command41.picture"), .format = PictureFormat::Gif, .width = 139, .height = 50, .transparent = true, .resource = L1(":/pictures/portal.Command41.picture.gif")},
    {.id = L1("portal.Command42.picture"), .format = PictureFormat::Jpeg, .width = 115, .height = 53, .transparent = false, .resource = L1(":/pictures/portal.Command42.picture.jpg")},
    {.id = L1("portal.Command43.picture"), .format = PictureFormat::Gif, .width = 144, .height = 72, .transparent = true, .resource = L1(":/pictures/portal.Command43.picture.gif")},
    {.id = L1("portal.lakbima.picture"), .format = PictureFormat::Jpeg, .width = 72, .height = 22, .transparent = false, .resource = L1(":/pictures/portal.lakbima.picture.jpg")},
    {.id = L1("portal.lankadeepa.picture"), .format = PictureFormat::Jpeg, .width = 100, .height = 30, .transparent = false, .resource = L1(":/pictures/portal.lankadeepa.picture.jpg")},
    {.id = L1("portal.rivira.picture"), .format = PictureFormat::Gif, .width = 72, .height = 22, .transparent = true, .resource = L1(":/pictures/portal.rivira.picture.gif")},
    {.id = L1("portal.silumina.picture"), .format = PictureFormat::Gif, .width = 144, .height = 22, .transparent = false, .resource = L1(":/pictures/portal.silumina.picture.gif")},
    {.id = L1("portal.siyatha.picture"), .format = PictureFormat::Jpeg, .width = 72, .height = 22, .transparent = false, .resource = L1(":/pictures/portal.siyatha.picture.jpg")},
    {.id = L1("portal.Image1.picture"), .format = PictureFormat::Gif, .width = 200, .height = 203, .transparent = true, .resource = L1(":/pictures/portal.Image1.picture.gif")},
    {.id = L1("portal.Image2.picture"), .format = PictureFormat::Gif, .width = 278, .height = 100, .transparent = true, .resource = L1(":/pictures/portal.Image2.picture.gif")},
    {.id = L1("portal.Image3.picture"), .format = PictureFormat::Gif, .width = 278, .height = 57, .transparent = true, .resource = L1(":/pictures/portal.Image3.picture.gif")},
    {.id = L1("portal.Image4.picture"), .format = PictureFormat::Gif, .width = 35, .height = 32, .transparent = false, .resource = L1(":/pictures/portal.Image4.picture.gif")},
    {.id = L1("portal.Image5.picture"), .format = PictureFormat::Gif, .width = 1277, .height = 33, .transparent = false, .resource = L1(":/pictures/portal.Image5.picture.gif")},
    {.id = L1("portal.Image6.picture"), .format = PictureFormat::Gif, .width = 35, .height = 32, .transparent = false, .resource = L1(":/pictures/portal.Image6.picture.gif")},
    {.id = L1("splash.window.picture"), .format = PictureFormat::Jpeg, .width = 600, .height = 480, .transparent = false, .resource = L1(":/pictures/splash.window.picture.jpg")},
    {.id = L1("splash.window.icon"), .format = PictureFormat::Ico, .width = 64, .height = 64, .transparent = false, .resource = L1(":/pictures/portal.window.icon.ico")},
    {.id = L1("splash.Picture1.picture"), .format = PictureFormat::Gif, .width = 598, .height = 58, .transparent = false, .resource = L1(":/pictures/splash.Picture1.picture.gif")},
    {.id = L1("splash.Picture2.picture"), .format = PictureFormat::Gif, .width = 598, .height = 58, .transparent = false, .resource = L1(":/pictures/splash.Picture1.picture.gif")},
    {.id = L1("splash.Image1.picture"), .format = PictureFormat::Gif, .width = 200, .height = 203, .transparent = true, .resource = L1(":/pictures/portal.Image1.picture.gif")},
    {.id = L1("splash.Image2.picture"), .format = PictureFormat::Gif, .width = 200, .height = 47, .transparent = true, .resource = L1(":/pictures/splash.Image2.picture.gif")},
    {.id = L1("about.window.picture"), .format = PictureFormat::Jpeg, .width = 1024, .height = 720, .transparent = false, .resource = L1(":/pictures/about.window.picture.jpg")},
    {.id = L1("about.window.icon"), .format = PictureFormat::Ico, .width = 64, .height = 64, .transparent = false, .resource = L1(":/pictures/portal.window.icon.ico")},
    {.id = L1("about.Command1.picture"), .format = PictureFormat::Gif, .width = 183, .height = 58, .transparent = true, .resource = L1(":/pictures/about.Command1.picture.gif")},
    {.id = L1("about.Command1.second-picture"), .format = PictureFormat::Gif, .width = 225, .height = 58, .transparent = true, .resource = L1(":/pictures/about.Command1.second-picture.gif")},
    {.id = L1("about.Image1.picture"), .format = PictureFormat::Gif, .width = 200, .height = 203, .transparent = true, .resource = L1(":/pictures/portal.Image1.picture.gif")},
    {.id = L1("about.Image3.picture"), .format = PictureFormat::Gif, .width = 72, .height = 86, .transparent = true, .resource = L1(":/pictures/about.Image3.picture.gif")},
    {.id = L1("about.Image4.picture"), .format = PictureFormat::Gif, .width = 225, .height = 58, .transparent = true, .resource = L1(":/pictures/about.Command1.second-picture.gif")},
    {.id = L1("about.Image5.picture"), .format = PictureFormat::Gif, .width = 187, .height = 48, .transparent = true, .resource = L1(":/pictures/about.Image5.picture.gif")},
    {.id = L1("program.icon"), .format = PictureFormat::Ico, .width = 64, .height = 64, .transparent = false, .resource = L1(":/pictures/portal.window.icon.ico")},
}};
// clang-format on

} // namespace

// Gives every catalogue row in the order written: the portal rows, then splash, then about, and
// program.icon last. The span points into the static array, so it stays valid for the whole run
// and nothing is copied. The 70 in the array's type must match the rows: one row too many fails to
// compile, and with too few, the missing trailing rows are default-filled and still returned here.
std::span<const PictureAsset> allAssets()
{
    // The std::array converts to a span of const rows, taking its length from the array's type.
    return catalogue;
}

// A linear scan over the 70 rows that returns a pointer into the static array, never to a copy, so
// it can be kept for the whole run. If an id ever appeared twice, the row that comes first in the
// catalogue would win. An id with no row gives nullptr, and callers must check for it before
// dereferencing.
const PictureAsset *findAsset(QStringView id)
{
    // Ids are compared character by character and case-sensitively, the Latin-1 view against the
    // UTF-16 view. For example, "portal.Command16.picture" matches nothing, because the portal
    // buttons skip from 15 to 17, so the scan runs to the end.
    const auto it = std::find_if(catalogue.begin(), catalogue.end(),
                                 [id](const PictureAsset &asset) { return asset.id == id; });
    // When nothing matched, the iterator equals end and the result is nullptr; otherwise &*it is
    // the address of the row inside the catalogue itself.
    return it == catalogue.end() ? nullptr : &*it;
}

// Looks the picture's bytes up through the compiled-in resource system by the row's resource path,
// so rows that share a file, such as the several window icons, get the same bytes.
QByteArray assetData(const PictureAsset &asset)
{
    // QResource takes a QString, so the Latin-1 path is widened here; the resource itself is only
    // located, not read.
    const QResource resource(QString(asset.resource));
    // A path that no compiled-in resource answers to gives an empty array rather than a null
    // pointer or an error.
    if (!resource.isValid())
        return {};
    // The pictures are stored uncompressed, so their bytes can be shared as they lie in the
    // program; a compressed entry would have to be unpacked into a copy.
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    // fromRawData points the array at the resource's own memory instead of copying it. Because
    // that memory is part of the program, the array never outlives it. Writing to the returned
    // array makes Qt detach it into a private copy first, so the resource is never changed.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                   resource.size());
}

// Maps the catalogue's format to the short lowercase name that Qt's image plugins are known by,
// such as "jpeg" for PictureFormat::Jpeg.
QByteArray readerFormat(PictureFormat format)
{
    // The switch names every enumerator and has no default, so a compiler that warns on unhandled
    // enumerators will flag a new format left out here.
    switch (format) {
    case PictureFormat::Jpeg:
        // The literal is built at compile time and shared, so each call avoids a fresh allocation.
        return QByteArrayLiteral("jpeg");
    case PictureFormat::Gif:
        return QByteArrayLiteral("gif");
    case PictureFormat::Bmp:
        return QByteArrayLiteral("bmp");
    case PictureFormat::Ico:
        return QByteArrayLiteral("ico");
    }
    // Reached only when format holds a value outside the four enumerators, for example one cast
    // from an integer; it then gives an empty name.
    return {};
}

// Builds the double-size path from the row's resource file, not its id, so rows that share a file
// also share the double-size file. For example, splash.window.icon, whose resource is
// ":/pictures/portal.window.icon.ico", gives ":/pictures@2x/portal.window.icon.png". The path is
// only built, never checked, so whether such a file exists is left to whoever opens it.
QString doubleSizeResource(const PictureAsset &asset)
{
    // Section -1 keeps only the part after the last slash. For example,
    // ":/pictures/about.Command1.second-picture.gif" becomes "about.Command1.second-picture.gif".
    QString file = QString(asset.resource).section(QLatin1Char('/'), -1);
    // Cutting at the last dot removes only the extension, even though the file names hold dots of
    // their own: "about.Command1.second-picture.gif" becomes "about.Command1.second-picture". A
    // name with no dot at all gives -1, which truncate treats as zero, leaving an empty name.
    file.truncate(file.lastIndexOf(QLatin1Char('.')));
    // The double-size file is always a PNG under the pictures@2x prefix, whatever the format of
    // the original, so a JPEG, GIF, BMP or ICO row all lead to the same kind of path.
    return QStringLiteral(":/pictures@2x/") + file + QStringLiteral(".png");
}

} // namespace kelora
