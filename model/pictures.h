// Decoded pictures, shared by every window and control that shows them.
#pragma once

#include <QImage>
#include <QLatin1StringView>
#include <QRect>

namespace kelora {

// The decoded picture of an asset id. Each file is decoded once and then shared.
// Throws RuntimeError 481 when the picture cannot be decoded, and when the id is unknown.
QImage picture(QLatin1StringView assetId);

// The part of the picture that lies inside `shown` (in the picture's own pixels), decoded
// only as far as that part reaches, so that a window's background larger than the window is
// never held whole. Each part of a file is decoded once and then shared; a part that covers
// the whole picture is the whole picture. Throws as picture() does.
QImage picture(QLatin1StringView assetId, const QRect &shown);

// Forgets every decoded picture (tests that swap picture data use it).
void clearPictureCache();

} // namespace kelora
