// SPDX-License-Identifier: GPL-3.0-or-later
// The portal window: a borderless window covered by a landscape, with 46 link buttons, the
// date and time, the emblem and the credit line. Controls are listed topmost first.
#include "portal/portal_spec.h"

namespace kelora {

namespace {

using K = ControlKind;
using L = QLatin1StringView;

// This builds every Mg-Palingu Bold spec in the file, and only size and italic vary. Fields it
// leaves out, such as weight, take FontSpec's defaults. Because it is constexpr, the font
// constants below are constant-initialized, so the controls' pointers to them refer to finished
// specs before any dynamic initialization runs.
constexpr FontSpec palinguFont(std::uint32_t size, bool italic = false)
{
    // The face is a Latin-1 view of a literal, which lasts for the whole run, so returning the
    // spec by value leaves no dangling text.
    return {.face = L("Mg-Palingu Bold"), .size = size, .italic = italic};
}

// This is the window's own font, reached through kPortal's font field, and it has the largest size
// in this file. No control points at it.
constexpr FontSpec kWindowFont = palinguFont(277500);
// This is the font of 27 picture buttons, all of them 2055 to 2295 across. kFontD has the same
// size and differs only in being italic.
constexpr FontSpec kFontA = palinguFont(217500);
// This is the font of 16 picture buttons: 14 narrow ones, 1215 to 1455 across, and the wide
// Command30 and Command27 at 2295.
constexpr FontSpec kFontB = palinguFont(157500);
// Only Command42 uses it. Its size lies between kFontB's and kFontA's.
constexpr FontSpec kFontC = palinguFont(202500);
// This is the italic twin of kFontA, used by Command2 alone. ControlSpec shows no italic field, so
// italic text needs a FontSpec of its own.
constexpr FontSpec kFontD = palinguFont(217500, true);
// This is the smallest Mg-Palingu Bold size, used by Command29 alone. kFontF has the same size in
// Arial.
constexpr FontSpec kFontE = palinguFont(120000);
// This Arial spec is for Command43, the one picture button here with no row in the link catalogue.
// It sets only face and size and leaves italic and weight to FontSpec's defaults.
constexpr FontSpec kFontF{.face = L("Arial"), .size = 120000};
// This is the only spec in the file that sets a weight: 700, bold on the usual 100-to-900 scale.
// Label2 and Label3 share it; they have no caption in this spec and overlap the two Shape2 ovals.
constexpr FontSpec kFontG{.face = L("Arial"), .size = 142500, .weight = 700};
// Only Label1 uses it. Label1 is the credit line at the lower right and the one label given a
// caption here.
constexpr FontSpec kFontH{.face = L("Britannic Bold"), .size = 112500};

// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = L("Timer5"), .controlId = 1, .kind = K::Timer, .interval = 1000},
    {.name = L("Timer4"), .controlId = 2, .kind = K::Timer, .interval = 100},
    {.name = L("Timer3"), .controlId = 3, .kind = K::Timer, .interval = 100},
    {.name = L("Timer2"), .controlId = 4, .kind = K::Timer, .interval = 100},
    {.name = L("Command5"), .controlId = 5, .kind = K::PictureButton, .left = 12120, .top = 6720, .width = 2295, .height = 615, .picture = L("portal.Command5.picture"), .font = &kFontA, .tabIndex = 48},
    {.name = L("Command11"), .controlId = 6, .kind = K::PictureButton, .left = 8760, .top = 7200, .width = 1335, .height = 465, .picture = L("portal.Command11.picture"), .font = &kFontB, .tabIndex = 47},
    {.name = L("Command43"), .controlId = 7, .kind = K::PictureButton, .left = 6360, .top = 6240, .width = 2415, .height = 855, .picture = L("portal.Command43.picture"), .font = &kFontF, .tabIndex = 46},
    {.name = L("Command42"), .controlId = 8, .kind = K::PictureButton, .left = 9840, .top = 2880, .width = 1815, .height = 735, .picture = L("portal.Command42.picture"), .font = &kFontC, .tabIndex = 45},
    {.name = L("Command41"), .controlId = 9, .kind = K::PictureButton, .left = 3240, .top = 2760, .width = 2055, .height = 735, .picture = L("portal.Command41.picture"), .font = &kFontA, .tabIndex = 44},
    {.name = L("Command2"), .controlId = 10, .kind = K::PictureButton, .left = 5400, .top = 8160, .width = 1935, .height = 615, .picture = L("portal.Command2.picture"), .font = &kFontD, .tabIndex = 43},
    {.name = L("Command40"), .controlId = 11, .kind = K::PictureButton, .left = 12120, .top = 5880, .width = 2295, .height = 735, .picture = L("portal.Command40.picture"), .font = &kFontA, .tabIndex = 42},
    {.name = L("Command39"), .controlId = 12, .kind = K::PictureButton, .left = 3240, .top = 8160, .width = 2055, .height = 585, .picture = L("portal.Command39.picture"), .font = &kFontA, .tabIndex = 41},
    {.name = L("Command38"), .controlId = 13, .kind = K::PictureButton, .left = 12120, .top = 9000, .width = 2175, .height = 615, .picture = L("portal.Command38.picture"), .font = &kFontA, .tabIndex = 40},
    {.name = L("Command37"), .controlId = 14, .kind = K::PictureButton, .left = 5280, .top = 9000, .width = 2175, .height = 615, .picture = L("portal.Command37.picture"), .font = &kFontA, .tabIndex = 39},
    {.name = L("Command36"), .controlId = 15, .kind = K::PictureButton, .left = 3000, .top = 9000, .width = 2055, .height = 615, .picture = L("portal.Command36.picture"), .font = &kFontA, .tabIndex = 38},
    {.name = L("Command35"), .controlId = 16, .kind = K::PictureButton, .left = 9840, .top = 9000, .width = 2055, .height = 585, .picture = L("portal.Command35.picture"), .font = &kFontA, .tabIndex = 37},
    {.name = L("Command34"), .controlId = 17, .kind = K::PictureButton, .left = 600, .top = 9000, .width = 2175, .height = 615, .picture = L("portal.Command34.picture"), .font = &kFontA, .tabIndex = 36},
    {.name = L("Command33"), .controlId = 18, .kind = K::PictureButton, .left = 7560, .top = 9000, .width = 2175, .height = 585, .picture = L("portal.Command33.picture"), .font = &kFontA, .tabIndex = 35},
    {.name = L("Command32"), .controlId = 19, .kind = K::PictureButton, .left = 480, .top = 4200, .width = 2295, .height = 585, .picture = L("portal.Command32.picture"), .font = &kFontA, .tabIndex = 34},
    {.name = L("Command31"), .controlId = 20, .kind = K::PictureButton, .left = 480, .top = 1800, .width = 2295, .height = 585, .picture = L("portal.Command31.picture"), .font = &kFontA, .tabIndex = 33},
    {.name = L("Command30"), .controlId = 21, .kind = K::PictureButton, .left = 480, .top = 1080, .width = 2295, .height = 585, .picture = L("portal.Command30.picture"), .font = &kFontB, .tabIndex = 32},
    {.name = L("Command19"), .controlId = 22, .kind = K::PictureButton, .left = 9720, .top = 8160, .width = 2055, .height = 585, .picture = L("portal.Command19.picture"), .backColor = SystemColor::HighlightText, .font = &kFontA, .tabIndex = 31},
    {.name = L("Timer1"), .controlId = 23, .kind = K::Timer, .interval = 1},
    {.name = L("Command9"), .controlId = 24, .kind = K::PictureButton, .left = 10320, .top = 5640, .width = 1365, .height = 495, .picture = L("portal.Command9.picture"), .font = &kFontB, .tabIndex = 28},
    {.name = L("Command29"), .controlId = 25, .kind = K::PictureButton, .left = 7440, .top = 8160, .width = 2175, .height = 615, .picture = L("portal.Command29.picture"), .font = &kFontE, .tabIndex = 27},
    {.name = L("Command28"), .controlId = 26, .kind = K::PictureButton, .left = 480, .top = 8160, .width = 2295, .height = 615, .picture = L("portal.Command28.picture"), .font = &kFontA, .tabIndex = 26},
    {.name = L("Command27"), .controlId = 27, .kind = K::PictureButton, .left = 480, .top = 7440, .width = 2295, .height = 615, .picture = L("portal.Command27.picture"), .font = &kFontB, .tabIndex = 25},
    {.name = L("Command26"), .controlId = 28, .kind = K::PictureButton, .left = 480, .top = 6600, .width = 2295, .height = 735, .picture = L("portal.Command26.picture"), .font = &kFontA, .tabIndex = 24},
    {.name = L("Command23"), .controlId = 29, .kind = K::PictureButton, .left = 480, .top = 5760, .width = 2295, .height = 735, .picture = L("portal.Command23.picture"), .font = &kFontA, .tabIndex = 23},
    {.name = L("Command25"), .controlId = 30, .kind = K::PictureButton, .left = 12120, .top = 8160, .width = 2295, .height = 615, .picture = L("portal.Command25.picture"), .font = &kFontA, .tabIndex = 22},
    {.name = L("Command24"), .controlId = 31, .kind = K::PictureButton, .left = 480, .top = 4920, .width = 2295, .height = 735, .picture = L("portal.Command24.picture"), .font = &kFontA, .tabIndex = 21},
    {.name = L("Command22"), .controlId = 32, .kind = K::PictureButton, .left = 480, .top = 2520, .width = 2295, .height = 735, .picture = L("portal.Command22.picture"), .font = &kFontA, .tabIndex = 20},
    {.name = L("Command21"), .controlId = 33, .kind = K::PictureButton, .left = 480, .top = 3360, .width = 2295, .height = 680, .picture = L("portal.Command21.picture"), .font = &kFontA, .tabIndex = 19},
    {.name = L("Command20"), .controlId = 34, .kind = K::PictureButton, .left = 12120, .top = 2640, .width = 2295, .height = 735, .picture = L("portal.Command20.picture"), .font = &kFontA, .tabIndex = 18},
    {.name = L("Command18"), .controlId = 35, .kind = K::PictureButton, .left = 12120, .top = 5040, .width = 2295, .height = 735, .picture = L("portal.Command18.picture"), .font = &kFontA, .tabIndex = 17},
    {.name = L("Command17"), .controlId = 36, .kind = K::PictureButton, .left = 12120, .top = 7440, .width = 2295, .height = 615, .picture = L("portal.Command17.picture"), .font = &kFontA, .tabIndex = 16},
    {.name = L("Command15"), .controlId = 37, .kind = K::PictureButton, .left = 12120, .top = 1080, .width = 2295, .height = 615, .picture = L("portal.Command15.picture"), .font = &kFontA, .tabIndex = 15},
    {.name = L("Command14"), .controlId = 38, .kind = K::PictureButton, .left = 12120, .top = 4320, .width = 2295, .height = 615, .picture = L("portal.Command14.picture"), .font = &kFontA, .tabIndex = 14},
    {.name = L("Command13"), .controlId = 39, .kind = K::PictureButton, .left = 12120, .top = 1800, .width = 2295, .height = 735, .picture = L("portal.Command13.picture"), .font = &kFontA, .tabIndex = 13},
    {.name = L("Command12"), .controlId = 40, .kind = K::PictureButton, .left = 12120, .top = 3480, .width = 2295, .height = 735, .picture = L("portal.Command12.picture"), .font = &kFontA, .tabIndex = 12},
    {.name = L("Command10"), .controlId = 41, .kind = K::PictureButton, .left = 9840, .top = 6480, .width = 1335, .height = 495, .picture = L("portal.Command10.picture"), .font = &kFontB, .tabIndex = 11},
    {.name = L("Command8"), .controlId = 42, .kind = K::PictureButton, .left = 10320, .top = 4920, .width = 1215, .height = 495, .picture = L("portal.Command8.picture"), .font = &kFontB, .tabIndex = 10},
    {.name = L("Command7"), .controlId = 43, .kind = K::PictureButton, .left = 9360, .top = 4320, .width = 1455, .height = 495, .picture = L("portal.Command7.picture"), .font = &kFontB, .tabIndex = 9},
    {.name = L("Command6"), .controlId = 44, .kind = K::PictureButton, .left = 5280, .top = 7200, .width = 1335, .height = 495, .picture = L("portal.Command6.picture"), .font = &kFontB, .tabIndex = 8},
    {.name = L("Command4"), .controlId = 45, .kind = K::PictureButton, .left = 3960, .top = 6600, .width = 1215, .height = 495, .picture = L("portal.Command4.picture"), .font = &kFontB, .tabIndex = 7},
    {.name = L("Command1"), .controlId = 46, .kind = K::PictureButton, .left = 6960, .top = 7440, .width = 1215, .height = 495, .picture = L("portal.Command1.picture"), .font = &kFontB, .tabIndex = 6},
    {.name = L("Command3"), .controlId = 47, .kind = K::PictureButton, .left = 3360, .top = 5040, .width = 1215, .height = 495, .picture = L("portal.Command3.picture"), .font = &kFontB, .tabIndex = 5},
    {.name = L("siyatha"), .controlId = 48, .kind = K::PictureButton, .left = 3960, .top = 4440, .width = 1215, .height = 495, .picture = L("portal.siyatha.picture"), .font = &kFontB, .tabIndex = 4},
    {.name = L("rivira"), .controlId = 49, .kind = K::PictureButton, .left = 3240, .top = 5760, .width = 1335, .height = 495, .picture = L("portal.rivira.picture"), .font = &kFontB, .tabIndex = 3},
    {.name = L("lakbima"), .controlId = 50, .kind = K::PictureButton, .left = 8400, .top = 3720, .width = 1335, .height = 495, .picture = L("portal.lakbima.picture"), .font = &kFontB, .tabIndex = 2, .mousePointer = MousePointer::Icon},
    {.name = L("lankadeepa"), .controlId = 51, .kind = K::PictureButton, .left = 6720, .top = 3600, .width = 1455, .height = 495, .picture = L("portal.lankadeepa.picture"), .font = &kFontB, .tabIndex = 1},
    {.name = L("silumina"), .controlId = 52, .kind = K::PictureButton, .left = 5160, .top = 3840, .width = 1335, .height = 495, .picture = L("portal.silumina.picture"), .font = &kFontB, .tabIndex = 0},
    {.name = L("Image4"), .controlId = 53, .kind = K::Image, .left = 14280, .top = 0, .width = 525, .height = 480, .picture = L("portal.Image4.picture")},
    {.name = L("Image6"), .controlId = 54, .kind = K::Image, .left = 13680, .top = 0, .width = 525, .height = 480, .picture = L("portal.Image6.picture")},
    {.name = L("Image5"), .controlId = 55, .kind = K::Image, .left = -240, .top = 0, .width = 19155, .height = 495, .picture = L("portal.Image5.picture")},
    {.name = L("Label1"), .controlId = 56, .kind = K::Label, .left = 12840, .top = 9840, .width = 1935, .height = 255, .caption = L("Created by - Orvek"), .foreColor = SystemColor::TooltipBackground, .font = &kFontH, .tabIndex = 49, .opaque = false},
    {.name = L("Shape2"), .index = 1, .controlId = 57, .kind = K::Shape, .left = 9240, .top = 1080, .width = 2295, .height = 735, .borderColor = SystemColor::Highlight, .fillColor = ColorSpec::rgb(255, 0, 0), .shape = ShapeKind::Oval},
    {.name = L("Shape2"), .index = 0, .controlId = 57, .kind = K::Shape, .left = 3600, .top = 1080, .width = 2295, .height = 735, .borderColor = SystemColor::Highlight, .fillColor = ColorSpec::rgb(255, 0, 0), .shape = ShapeKind::Oval},
    {.name = L("Image1"), .controlId = 58, .kind = K::Image, .left = 6120, .top = 600, .width = 3000, .height = 3045, .picture = L("portal.Image1.picture")},
    {.name = L("Label3"), .controlId = 59, .kind = K::Label, .left = 9600, .top = 1200, .width = 2055, .height = 615, .backColor = SystemColor::Highlight, .foreColor = SystemColor::InactiveBorder, .font = &kFontG, .tabIndex = 30, .opaque = false},
    {.name = L("Label2"), .controlId = 60, .kind = K::Label, .left = 3840, .top = 1200, .width = 1815, .height = 615, .backColor = SystemColor::Highlight, .foreColor = SystemColor::InactiveBorder, .font = &kFontG, .tabIndex = 29, .opaque = false},
    {.name = L("Shape4"), .index = 1, .controlId = 61, .kind = K::Shape, .left = 360, .top = 960, .width = 2535, .height = 7935, .backColor = SystemColor::MenuText, .borderColor = SystemColor::WindowText, .fillColor = ColorSpec::rgb(255, 0, 0), .opaque = true},
    {.name = L("Shape4"), .index = 0, .controlId = 61, .kind = K::Shape, .left = 12000, .top = 960, .width = 2535, .height = 8055, .backColor = SystemColor::MenuText, .borderColor = SystemColor::WindowText, .fillColor = ColorSpec::rgb(255, 0, 0), .opaque = true},
    {.name = L("Shape3"), .controlId = 62, .kind = K::Shape, .left = 360, .top = 8880, .width = 14175, .height = 855, .backColor = SystemColor::MenuText, .borderColor = SystemColor::WindowText, .opaque = true},
    {.name = L("Image3"), .controlId = 63, .kind = K::Image, .left = 5520, .top = 5400, .width = 4170, .height = 855, .picture = L("portal.Image3.picture")},
    {.name = L("Image2"), .controlId = 64, .kind = K::Image, .left = 5400, .top = 4080, .width = 4170, .height = 1500, .picture = L("portal.Image2.picture")},
    {.name = L("Shape1"), .controlId = 65, .kind = K::Shape, .left = 3120, .top = 3480, .width = 8655, .height = 4455, .borderColor = SystemColor::WindowBackground, .fillColor = ColorSpec::rgb(0, 192, 192), .shape = ShapeKind::Oval, .borderWidth = 7},
};
// clang-format on

const WindowSpec kPortal{
    .name = L("Frmkel"),
    .caption = L("KELORA 1.00"),
    .backColor = SystemColor::Highlight,
    .foreColor = SystemColor::MenuText,
    .clientWidth = 14790,
    .clientHeight = 10275,
    .showInTaskbar = true,
    .picture = L("portal.window.picture"),
    .icon = L("portal.window.icon"),
    .font = &kWindowFont,
    .mousePointer = MousePointer::Icon,
    .scaleMode = ScaleMode::Centimetre,
    .visible = false,
    .children = kControls,
};

} // namespace

namespace Frmkel {
// These are places looked up in kControls by name, for code that needs a particular row. Each of
// the four names occurs in one row only, unlike Shape2 and Shape4, whose two rows differ only by
// index. kControls is constexpr, so it is filled before any dynamic initialization, however
// placeOf runs. Moving a row in kControls changes these values, and with them how high the control
// sits in the topmost-first order.
const std::size_t Label1 = placeOf(kControls, "Label1");
// Label2 is the left of the two kFontG labels, at left 3840, inside the box of the Shape2 oval
// with index 0.
const std::size_t Label2 = placeOf(kControls, "Label2");
// Label3 is the right one, at left 9600. It has the same colours and height as Label2 but is
// wider: 2055 against 1815.
const std::size_t Label3 = placeOf(kControls, "Label3");
// Image1 is the 3000-by-3045 picture at the top centre, spanning left 6120 to 9120, between the
// two Shape2 ovals.
const std::size_t Image1 = placeOf(kControls, "Image1");
} // namespace Frmkel

// This returns the portal window's whole description by reference to kPortal, which is file-local
// and lasts for the whole run. The window is marked not visible, so it is made out of sight. Its
// children field takes kControls, so the window gets its controls topmost first. Among them,
// Timer2 to Timer4 have interval 100, Timer5 has 1000, and Timer1, listed among the buttons, has
// 1.
const WindowSpec &portalSpec()
{
    // No copy is made: every caller reads the same spec, and because kPortal is const, no caller
    // can change it.
    return kPortal;
}

} // namespace kelora
