// A window of the program: its description and the handlers bound to its controls' events.
#pragma once

#include "model/window_id.h"
#include "model/window_spec.h"

namespace kelora {

class Control;
class Form;

enum class Event { Click, MouseMove, Timer };

// `source` is the control that raised the event, or null for the window itself.
using Handler = void (*)(Form &form, Control *source);

struct WindowDefinition
{
    WindowId id;
    const WindowSpec &spec;
    // The handler of (control, event), or null when the event is raised and ignored.
    // `control` is null for the window's own events.
    Handler (*handlerFor)(const ControlSpec *control, Event event);
};

} // namespace kelora
