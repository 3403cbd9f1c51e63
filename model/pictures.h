// SPDX-License-Identifier: GPL-3.0-or-later
// Decoded pictures. A window decodes the pictures it shows when it loads, each file (or part of
// a file) once, and lets them go when it is unloaded.
#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLatin1StringView>
#include <QRect>
#include <QString>

namespace kelora {

// The pictures one window has decoded, each shared by every control that shows it.
class Pictures
{
public:
    // The decoded picture of an asset id. Throws RuntimeError 481 when the picture cannot be
    // decoded, and when the id is unknown.
    QImage picture(QLatin1StringView assetId);

    // The part of the picture that lies inside `shown` (in the picture's own pixels), decoded
    // only as far as that part reaches, so that a window's background larger than the window
    // is never held whole. A part that covers the whole picture is the whole picture. Throws
    // as picture() does.
    QImage picture(QLatin1StringView assetId, const QRect &shown);

    // The part `shown` of a picture as a window draws it at `scale` (below 1 on a screen too
    // small for the window) on a screen of `dpr` device pixels to each pixel: exactly the
    // picture where both are 1; else the picture drawn at twice its size where the screen has
    // more device pixels than that, or the picture itself, smoothly reduced to the pixels the
    // screen shows. The image's device pixel ratio is the screen's, so that it is drawn at
    // `shown.size() * scale` pixels. Throws as picture() does.
    QImage onScreen(QLatin1StringView assetId, const QRect &shown, double scale, qreal dpr);
    QImage onScreen(QLatin1StringView assetId, double scale, qreal dpr);

    // A window's or the program's icon: the picture, and the picture drawn at twice its size
    // for the task bars of screens with more device pixels.
    QIcon icon(QLatin1StringView assetId);

private:
    QImage doubleSize(QLatin1StringView assetId);

    QHash<QString, QImage> m_decoded; // by resource path, and by part of it
};

} // namespace kelora
