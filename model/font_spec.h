// SPDX-License-Identifier: GPL-3.0-or-later
// FontSpec: a font as the window descriptions store it, and how it becomes a QFont.
#pragma once

#include <QFont>
#include <QLatin1StringView>
#include <QString>
#include <cstdint>
#include <span>
#include <thread>

namespace kelora {

struct FontSpec
{
    QLatin1StringView face;
    std::uint32_t size = 82500; // ten-thousandths of a point
    std::uint16_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    std::uint16_t charset = 0;

    // Every stored size is a whole number of pixels at 96 dots per inch.
    constexpr int pixelSize() const { return int((size * 96 + 360000) / 720000); }
};

// The font of a window that has none of its own.
inline constexpr FontSpec kDefaultFont{.face = QLatin1StringView("MS Sans Serif")};

// A text as it is painted: the font, and the text converted for that font when the stored
// face is a legacy one that is not installed.
struct PaintedText
{
    QFont font;
    QString text;
};

// A face the program knows a substitute for. `convert` turns the stored codes into what the
// substitute family draws, or is null when the codes stay as they are.
struct FaceSubstitute
{
    QLatin1StringView face;
    QLatin1StringView family;
    int weight = 0; // 0 keeps the stored weight
    QString (*convert)(const QString &) = nullptr;
};

// The font a stored font is painted in, and how its codes become the text that font draws.
struct PaintedFace
{
    QFont font;
    QString (*convert)(const QString &) = nullptr; // null: the codes stay as they are

    PaintedText text(const QString &codes) const;
};

// Chosen by pixel size so a text fits alike on every screen; a face that is not installed is
// replaced by its substitute: one of `window`'s own (a window that owns a conversion for its
// legacy face brings it), else one of the common faces' look-alikes.
PaintedFace paintedFace(const FontSpec &spec, std::span<const FaceSubstitute> window = {});

// Fills Qt's list of installed fonts on a thread of its own. Reading fontconfig's settings and
// every installed face takes several milliseconds (the Noto fonts alone bring hundreds of
// faces), which the first text paint would otherwise wait for; started at launch, the list
// fills while the first window's pictures decode. Qt's font list is safe to use from any
// thread. The thread joins when destroyed, which must happen before the application object
// goes.
[[nodiscard]] std::jthread fillFontListInBackground();

} // namespace kelora
