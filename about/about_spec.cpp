// SPDX-License-Identifier: GPL-3.0-or-later
// The about window: the emblem, a portrait, the designer credit and a contact line over a
// dark red background, and one button back to the portal window.
#include "about/about_spec.h"

namespace kelora {

namespace {

using K = ControlKind;
using L = QLatin1StringView;

// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = L("Command1"), .controlId = 1, .kind = K::PictureButton, .left = 120, .top = 120, .width = 2535, .height = 615, .picture = L("about.Command1.picture"), .secondPicture = L("about.Command1.second-picture"), .tabIndex = 0},
    {.name = L("Image5"), .controlId = 2, .kind = K::Image, .left = 2160, .top = 3600, .width = 2805, .height = 720, .picture = L("about.Image5.picture")},
    {.name = L("Image1"), .controlId = 3, .kind = K::Image, .left = 2040, .top = 240, .width = 3000, .height = 3045, .picture = L("about.Image1.picture")},
    {.name = L("Image4"), .controlId = 4, .kind = K::Image, .left = 1920, .top = 2880, .width = 3375, .height = 870, .picture = L("about.Image4.picture")},
    {.name = L("Image3"), .controlId = 5, .kind = K::Image, .left = 840, .top = 1200, .width = 1080, .height = 1290, .picture = L("about.Image3.picture")},
};
// clang-format on

const WindowSpec kAbout{
    .name = L("Form2"),
    .caption = L("ABOUT KELORA"),
    .clientWidth = 6930,
    .clientHeight = 4365,
    .showInTaskbar = false,
    .picture = L("about.window.picture"),
    .icon = L("about.window.icon"),
    .children = kControls,
};

} // namespace

const WindowSpec &aboutSpec()
{
    return kAbout;
}

} // namespace kelora
