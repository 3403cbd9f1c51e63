// A window of the program: its description and the handlers bound to its controls' events.
#pragma once

#include "model/window_id.h"
#include "model/window_spec.h"

#include <cstddef>

#include <QString>

namespace kelora {

class Control;
class Form;

enum class Event { Click, MouseMove, Timer };
inline constexpr std::size_t kEventCount = 3;

// `source` is the control that raised the event, or null for the window itself.
using Handler = void (*)(Form &form, Control *source);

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
    // The handler of (control, event), or null when the event is raised and ignored.
    // `control` is null for the window's own events.
    Handler (*handlerFor)(const ControlSpec *control, Event event);
    // The accessible name and description of a control (empty when it has none), or null when
    // the window names none of its controls.
    AccessibleText (*accessibleTextFor)(const ControlSpec &control) = nullptr;
};

} // namespace kelora
