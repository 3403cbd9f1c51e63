// SPDX-License-Identifier: GPL-3.0-or-later
// Defaults of the control kinds.
#include "model/window_spec.h"

namespace kelora {

ColorSpec backColorOf(const ControlSpec &control)
{
    if (control.backColor)
        return *control.backColor;
    // Only shapes fall back to the window background when no colour is set; every other kind,
    // labels and timers included, falls back to the button face.
    return control.kind == ControlKind::Shape ? SystemColor::WindowBackground
                                              : SystemColor::ButtonFace;
}

ColorSpec foreColorOf(const ControlSpec &control)
{
    return control.foreColor.value_or(SystemColor::ButtonText);
}

ColorSpec borderColorOf(const ControlSpec &control)
{
    return control.borderColor.value_or(SystemColor::WindowText);
}

ColorSpec backColorOf(const WindowSpec &window)
{
    return window.backColor.value_or(SystemColor::ButtonFace);
}

bool isOpaque(const ControlSpec &control)
{
    // An unset BackStyle leaves labels opaque and every other kind transparent; a value in the
    // description wins for any kind.
    return control.opaque.value_or(control.kind == ControlKind::Label);
}

const FontSpec &fontOf(const WindowSpec &window)
{
    return window.font ? *window.font : kDefaultFont;
}

const FontSpec &fontOf(const ControlSpec &control, const WindowSpec &window)
{
    // A control without its own font takes its window's, and a window without one takes
    // kDefaultFont, so the reference is always into the description or that constant.
    return control.font ? *control.font : fontOf(window);
}

} // namespace kelora
