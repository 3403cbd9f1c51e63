// Decoded pictures, shared by every window and control that shows them.
#pragma once

#include <QImage>
#include <QLatin1StringView>

namespace kelora {

// The decoded picture of an asset id. Each file is decoded once and then shared.
// Throws RuntimeError 481 when the picture cannot be decoded, and when the id is unknown.
QImage picture(QLatin1StringView assetId);

// Forgets every decoded picture (tests that swap picture data use it).
void clearPictureCache();

} // namespace kelora
