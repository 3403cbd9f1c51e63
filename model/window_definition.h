// SPDX-License-Identifier: GPL-3.0-or-later
// A window of the program: its description, the handlers bound to its controls' events and
// what else the window brings with it.
#pragma once

#include "model/font_spec.h"
#include "model/window_id.h"
#include "model/window_spec.h"

#include <QLatin1StringView>
#include <QString>

#include <cstddef>
#include <functional>
#include <span>

namespace kelora {

class Control;
class Form;

enum class Event { Click, MouseMove, Timer };
inline constexpr std::size_t kEventCount = 3;

// `source` is the control that raised the event, or null for the window itself. A handler may
// hold what its control stands for, as a link button's holds its row of the link catalogue.
using Handler = std::function<void(Form &form, Control *source)>;

// One handler bound to one event of the controls named `control`, or of the window itself
// when `control` is empty. Every event without a binding is raised and ignored; a timer
// without a handler never wakes the program.
struct Binding
{
    QLatin1StringView control;
    Event event;
    Handler handler;
};

// What assistive technology reads for a control: a short name and a longer description.
struct AccessibleText
{
    QString name;
    QString description;
};

struct WindowDefinition
{
    WindowId id;
    const WindowSpec &spec;
    // Checked when the window loads: a binding that names no control of the description fails
    // the load.
    std::span<const Binding> bindings;
    // The accessible name and description of a control (empty when it has none), or null when
    // the window names none of its controls.
    AccessibleText (*accessibleTextFor)(const ControlSpec &control) = nullptr;
    // Faces of the description that the window knows a substitute for.
    std::span<const FaceSubstitute> faceSubstitutes = {};
    // What the window makes for itself once its controls are built, before its timers start:
    // the portal window its clock (see Control::clock()). A failure fails the load.
    void (*setUp)(Form &form) = nullptr;
};

} // namespace kelora
