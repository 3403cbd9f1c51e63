// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window: a "Loading" window with a growing progress bar. It is loaded, hidden, by
// the portal window's credit line and hands over to the portal window three seconds later.
#include "splash/splash_spec.h"

namespace kelora {

namespace {

using K = ControlKind;
using L = QLatin1StringView;

// The two decorative display faces are italic serif faces from fonts-liberation.
constexpr FontSpec kWindowFont{
    .face = L("Liberation Serif"), .size = 82500, .weight = 700, .italic = true};
constexpr FontSpec kLoadingFont{
    .face = L("Liberation Serif"), .size = 157500, .weight = 900, .italic = true};
constexpr FontSpec kBoxFont{.face = L("MS Sans Serif"), .size = 82500};

// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = L("Timer4"), .controlId = 1, .kind = K::Timer, .interval = 3000},
    {.name = L("Timer1"), .controlId = 2, .kind = K::Timer, .interval = 30},
    {.name = L("Timer3"), .controlId = 3, .kind = K::Timer, .interval = 30},
    {.name = L("Timer2"), .controlId = 4, .kind = K::Timer, .interval = 30},
    {.name = L("Picture2"), .controlId = 5, .kind = K::PictureBox, .left = 600, .top = 3720, .width = 1215, .height = 495, .picture = L("splash.Picture2.picture"), .backColor = SystemColor::WindowBackground, .foreColor = SystemColor::WindowText, .font = &kBoxFont, .tabIndex = 1},
    {.name = L("Picture1"), .controlId = 6, .kind = K::PictureBox, .left = 1080, .top = 3720, .width = 5535, .height = 495, .picture = L("splash.Picture1.picture"), .backColor = SystemColor::WindowBackground, .foreColor = SystemColor::WindowText, .font = &kBoxFont, .tabIndex = 0, .visible = false},
    {.name = L("Image2"), .controlId = 7, .kind = K::Image, .left = 3480, .top = 2400, .width = 3000, .height = 705, .picture = L("splash.Image2.picture")},
    {.name = L("Image1"), .controlId = 8, .kind = K::Image, .left = 2280, .top = 0, .width = 3000, .height = 3045, .picture = L("splash.Image1.picture")},
    {.name = L("Label1"), .controlId = 9, .kind = K::Label, .left = 3000, .top = 3120, .width = 2055, .height = 495, .caption = L("Loading.........."), .backColor = SystemColor::ButtonHighlight, .foreColor = SystemColor::InactiveTitleBar, .font = &kLoadingFont, .tabIndex = 2, .opaque = false},
};
// clang-format on

const WindowSpec kSplash{
    .name = L("Form1"),
    .caption = L("Form1"),
    .backColor = SystemColor::MenuText,
    .foreColor = ColorSpec::rgb(0, 0, 0),
    .clientWidth = 7380,
    .clientHeight = 4590,
    .showInTaskbar = false,
    .picture = L("splash.window.picture"),
    .icon = L("splash.window.icon"),
    .font = &kWindowFont,
    .children = kControls,
};

} // namespace

namespace Form1 {
const std::size_t Label1 = placeOf(kControls, "Label1");
const std::size_t Picture2 = placeOf(kControls, "Picture2");
} // namespace Form1

const WindowSpec &splashSpec()
{
    return kSplash;
}

} // namespace kelora
