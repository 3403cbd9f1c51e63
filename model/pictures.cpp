// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding of the embedded pictures, once per file (or per part of a file) and window.
#include "model/pictures.h"

#include "assets/asset_catalogue.h"
#include "model/runtime_error.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace kelora {

namespace {

const PictureAsset &assetFor(QLatin1StringView assetId)
{
    const PictureAsset *asset = findAsset(QString(assetId));
    if (!asset)
        throw RuntimeError(ErrorNumber::InvalidPicture,
                           QStringLiteral("Invalid picture: no picture named %1").arg(assetId));
    return *asset;
}

// Decodes `part` of the asset's file, a rectangle inside the picture. The reader is told the
// catalogue's format, so it need not try every decoder on the data first; and the JPEG
// decoder stops at the last row of the part instead of decoding the whole picture.
QImage decode(const PictureAsset &asset, QLatin1StringView assetId, const QRect &part)
{
    const QRect whole(0, 0, asset.width, asset.height);
    const auto invalid = [assetId] {
        return RuntimeError(ErrorNumber::InvalidPicture,
                            QStringLiteral("Invalid picture: %1 cannot be decoded").arg(assetId));
    };
    QByteArray data = assetData(asset);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, readerFormat(asset.format));
    if (reader.size() != whole.size())
        throw invalid();
    if (part != whole)
        reader.setClipRect(part);
    QImage image = reader.read();
    if (image.isNull() || image.size() != part.size())
        throw invalid();
    // Premultiplied ARGB (or plain RGB) is what the raster painter draws fastest.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

} // namespace

// The picture drawn at twice its size; decoded whole, since its format cannot stop early.
QImage Pictures::doubleSize(QLatin1StringView assetId)
{
    const PictureAsset &asset = assetFor(assetId);
    const QString resource = doubleSizeResource(asset);
    auto it = m_decoded.constFind(resource);
    if (it != m_decoded.constEnd())
        return *it;
    QImage image(resource);
    if (image.size() != QSize(2 * asset.width, 2 * asset.height))
        throw RuntimeError(
            ErrorNumber::InvalidPicture,
            QStringLiteral("Invalid picture: %1 at twice its size cannot be decoded").arg(assetId));
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
    return m_decoded.insert(resource, image).value();
}

QIcon Pictures::icon(QLatin1StringView assetId)
{
    QIcon icon(QPixmap::fromImage(picture(assetId)));
    icon.addPixmap(QPixmap::fromImage(doubleSize(assetId)));
    return icon;
}

QImage Pictures::onScreen(QLatin1StringView assetId, double scale, qreal dpr)
{
    const PictureAsset &asset = assetFor(assetId);
    return onScreen(assetId, QRect(0, 0, asset.width, asset.height), scale, dpr);
}

QImage Pictures::onScreen(QLatin1StringView assetId, const QRect &shown, double scale, qreal dpr)
{
    if (scale == 1.0 && dpr == 1.0)
        return picture(assetId, shown);
    const PictureAsset &asset = assetFor(assetId);
    const QRect part = shown.intersected(QRect(0, 0, asset.width, asset.height));
    const double factor = scale * dpr; // device pixels to each of the picture's own pixels
    const QSize device(std::max(1, int(std::lround(part.width() * factor))),
                       std::max(1, int(std::lround(part.height() * factor))));
    QImage source;
    if (factor > 1.0) {
        const QImage twice = doubleSize(assetId);
        source = part.size() == QSize(asset.width, asset.height)
            ? twice
            : twice.copy(QRect(part.topLeft() * 2, part.size() * 2));
    } else {
        source = picture(assetId, part);
    }
    QImage image = source.size() == device
        ? source
        : source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(dpr);
    return image;
}

QImage Pictures::picture(QLatin1StringView assetId)
{
    const PictureAsset &asset = assetFor(assetId);
    return picture(assetId, QRect(0, 0, asset.width, asset.height));
}

QImage Pictures::picture(QLatin1StringView assetId, const QRect &shown)
{
    const PictureAsset &asset = assetFor(assetId);
    const QRect part = shown.intersected(QRect(0, 0, asset.width, asset.height));
    QString key(asset.resource);
    if (part.size() != QSize(asset.width, asset.height))
        key += QStringLiteral("#%1,%2,%3x%4")
                   .arg(part.x())
                   .arg(part.y())
                   .arg(part.width())
                   .arg(part.height());
    auto it = m_decoded.constFind(key);
    if (it != m_decoded.constEnd())
        return *it;
    return m_decoded.insert(key, part.isEmpty() ? QImage() : decode(asset, assetId, part)).value();
}

} // namespace kelora
