// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of every picture the windows show, looked up by asset id.
#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <span>

namespace kelora {

enum class PictureFormat { Jpeg, Gif, Bmp, Ico };

// One embedded picture. Several ids may share one file (the emblem, the window icon...).
struct PictureAsset
{
    QLatin1StringView id; // e.g. "portal.Command5.picture"
    PictureFormat format;
    int width; // the picture's own size in pixels
    int height;
    bool transparent; // GIF only: one palette entry is transparent
    QLatin1StringView
        resource; // Qt resource path of the file, e.g. ":/pictures/portal.Image4.picture.gif"
};

// Every catalogue row, grouped by window.
std::span<const PictureAsset> allAssets();

// The row for an id, or nullptr when the catalogue has no such id.
const PictureAsset *findAsset(QStringView id);

// The file's bytes, shared with the resource system (no copy).
QByteArray assetData(const PictureAsset &asset);

// The name of Qt's image reader for the format ("jpeg", "gif", "bmp", "ico").
QByteArray readerFormat(PictureFormat format);

// The Qt resource path of the same picture drawn at twice its width and height, a PNG (with
// alpha where the picture is transparent), for screens with two device pixels to each pixel:
// ":/pictures/portal.Image4.picture.gif" has ":/pictures@2x/portal.Image4.picture.png".
QString doubleSizeResource(const PictureAsset &asset);

} // namespace kelora
