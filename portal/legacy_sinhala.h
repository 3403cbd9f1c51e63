// SPDX-License-Identifier: GPL-3.0-or-later
// Display conversion of the captions' legacy single-byte Sinhala font codes to Unicode Sinhala.
#pragma once

#include <QString>

namespace kelora {

// Converts text written for the legacy Sinhala display face (one code per character, each
// below U+0100, in visual order) to Unicode Sinhala in logical order. Used for painting only:
// the captions themselves always keep their legacy codes.
QString legacySinhalaToUnicode(const QString &legacy);

} // namespace kelora
