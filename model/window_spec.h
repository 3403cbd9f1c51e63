// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed description of a window and its controls. A description holds only the values
// that differ from a kind's defaults; the accessors below supply the defaults.
#pragma once

#include "model/color_spec.h"
#include "model/font_spec.h"

#include <QLatin1StringView>
#include <QSize>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kelora {

enum class ControlKind { Window, PictureButton, Label, Image, PictureBox, Shape, Timer };

// Windowed controls are child widgets and lie above everything the window paints itself.
constexpr bool isWindowed(ControlKind kind)
{
    return kind == ControlKind::PictureButton || kind == ControlKind::PictureBox;
}

enum class ShapeKind : std::uint8_t { Rectangle = 0, Oval = 2 };
enum class MousePointer : std::uint8_t { Default = 0, Icon = 4 };

// Unit in which code reads and writes control positions: 1 twip, 7 centimetre.
enum class ScaleMode : std::uint8_t { Twip = 1, Centimetre = 7 };

inline constexpr int kTwipsPerPixel = 15;

struct ControlSpec
{
    QLatin1StringView name;
    int index = -1; // element number within a control array, -1 for a single control
    std::uint8_t controlId = 0;
    ControlKind kind = ControlKind::Timer;

    std::int16_t left = 0; // twips
    std::int16_t top = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;

    QLatin1StringView picture;       // asset id, empty for none
    QLatin1StringView secondPicture; // the about button's second picture
    QLatin1StringView caption;

    std::optional<ColorSpec> backColor;
    std::optional<ColorSpec> foreColor;
    std::optional<ColorSpec> borderColor;
    std::optional<ColorSpec> fillColor;
    const FontSpec *font = nullptr;

    int tabIndex = -1;
    MousePointer mousePointer = MousePointer::Default;
    bool visible = true;
    std::optional<bool> opaque; // BackStyle 1; labels default to opaque, shapes to transparent
    ShapeKind shape = ShapeKind::Rectangle;
    std::uint8_t borderWidth = 1; // a shape's outline in pixels
    std::uint32_t interval = 0;   // a timer's period in milliseconds
};

struct WindowSpec
{
    QLatin1StringView name;
    QLatin1StringView caption;
    std::optional<ColorSpec> backColor;
    std::optional<ColorSpec> foreColor;
    std::int32_t clientWidth = 0; // twips
    std::int32_t clientHeight = 0;
    bool showInTaskbar = true;
    QLatin1StringView picture;
    QLatin1StringView icon;
    const FontSpec *font = nullptr;
    MousePointer mousePointer = MousePointer::Default;
    ScaleMode scaleMode = ScaleMode::Twip;
    bool visible = true;
    std::span<const ControlSpec> children; // description order: topmost first
};

// The window's client area in logical pixels, as described.
inline QSize clientPixels(const WindowSpec &window)
{
    return {window.clientWidth / kTwipsPerPixel, window.clientHeight / kTwipsPerPixel};
}

// Defaults of each kind for what a description leaves out.
ColorSpec backColorOf(const ControlSpec &control);
ColorSpec foreColorOf(const ControlSpec &control);
ColorSpec borderColorOf(const ControlSpec &control);
ColorSpec backColorOf(const WindowSpec &window);
const FontSpec &fontOf(const WindowSpec &window);
bool isOpaque(const ControlSpec &control);
const FontSpec &fontOf(const ControlSpec &control, const WindowSpec &window);

// The place of the control `name` in a description's children, worked out when the program is
// built, so that a handler reaches its controls without looking them up by name at run time. A
// name that no control of the description has does not compile.
consteval std::size_t placeOf(std::span<const ControlSpec> children, std::string_view name)
{
    for (std::size_t place = 0; place < children.size(); ++place) {
        if (std::string_view(children[place].name.data(), children[place].name.size()) == name)
            return place;
    }
    throw "no control of that name in the description";
}

// Twips per unit of a scale mode.
constexpr double twipsPerUnit(ScaleMode mode)
{
    return mode == ScaleMode::Centimetre ? 1440.0 / 2.54 : 1.0;
}

} // namespace kelora
