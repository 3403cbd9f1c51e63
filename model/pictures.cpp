// Decoding of the embedded pictures, once per file.
#include "model/pictures.h"

#include "assets/asset_catalogue.h"
#include "model/runtime_error.h"

#include <QHash>

namespace kelora {

namespace {

QHash<QString, QImage> &cache()
{
    static QHash<QString, QImage> decoded;
    return decoded;
}

} // namespace

QImage picture(QLatin1StringView assetId)
{
    const PictureAsset *asset = findAsset(QString(assetId));
    if (!asset)
        throw RuntimeError(ErrorNumber::InvalidPicture,
                           QStringLiteral("Invalid picture: no picture named %1").arg(assetId));
    const QString file(asset->resource);
    auto it = cache().constFind(file);
    if (it != cache().constEnd())
        return *it;
    QImage image;
    if (!image.loadFromData(assetData(*asset))
        || image.size() != QSize(asset->width, asset->height))
        throw RuntimeError(ErrorNumber::InvalidPicture,
                           QStringLiteral("Invalid picture: %1 cannot be decoded").arg(assetId));
    // Premultiplied ARGB (or plain RGB) is what the raster painter draws fastest.
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
    cache().insert(file, image);
    return image;
}

void clearPictureCache()
{
    cache().clear();
}

} // namespace kelora
