// SPDX-License-Identifier: GPL-3.0-or-later
// ColorSpec: a colour as the window descriptions store it, either RGB or a system colour.
#pragma once

#include <QColor>
#include <cstdint>

namespace kelora {

// 0x00BBGGRR for an RGB colour; 0x80000000 plus an index for a colour of the desktop's scheme.
struct ColorSpec
{
    std::uint32_t value = 0;

    static constexpr std::uint32_t kSystemBit = 0x80000000u;

    static constexpr ColorSpec rgb(int r, int g, int b)
    {
        return {std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16};
    }
    static constexpr ColorSpec system(int index) { return {kSystemBit | std::uint32_t(index)}; }

    constexpr bool isSystem() const { return (value & kSystemBit) != 0; }
    constexpr int systemIndex() const { return int(value & ~kSystemBit); }

    // The colour to paint now. System colours are looked up in the desktop's current palette
    // on every call, so a scheme change shows at the next paint.
    QColor resolve() const;

    friend constexpr bool operator==(ColorSpec, ColorSpec) = default;
};

// The system colours by index, as named on the desktop.
namespace SystemColor {
inline constexpr ColorSpec InactiveTitleBar = ColorSpec::system(3);
inline constexpr ColorSpec WindowBackground = ColorSpec::system(5);
inline constexpr ColorSpec MenuText = ColorSpec::system(7);
inline constexpr ColorSpec WindowText = ColorSpec::system(8);
inline constexpr ColorSpec InactiveBorder = ColorSpec::system(11);
inline constexpr ColorSpec Highlight = ColorSpec::system(13);
inline constexpr ColorSpec HighlightText = ColorSpec::system(14);
inline constexpr ColorSpec ButtonFace = ColorSpec::system(15);
inline constexpr ColorSpec ButtonText = ColorSpec::system(18);
inline constexpr ColorSpec ButtonHighlight = ColorSpec::system(20);
inline constexpr ColorSpec TooltipText = ColorSpec::system(23);
inline constexpr ColorSpec TooltipBackground = ColorSpec::system(24);
} // namespace SystemColor

} // namespace kelora
