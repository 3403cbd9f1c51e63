// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows' states as one letter each, in WindowId order (portal, splash, about):
// '-' not loaded, 'h' hidden, 's' shown, 'm' shown minimised. "h-s" is a hidden portal window
// behind the shown about window, with no splash window loaded.
#pragma once

#include "app/window_manager.h"
#include "model/form.h"

#include <QString>

namespace kelora {

// Loads, shows and minimises the windows as `states` says, in WindowId order.
inline void arrangeWindows(WindowManager &windows, QStringView states)
{
    for (WindowId id : kAllWindows) {
        const QChar wanted = states[int(id)];
        if (wanted == u'-')
            continue;
        Form &form = windows.Get(id);
        if (wanted != u'h')
            windows.Show(id);
        if (wanted == u'm')
            form.setWindowStateValue(1);
    }
}

inline QString windowStates(const WindowManager &windows)
{
    QString states;
    for (WindowId id : kAllWindows) {
        const Form *form = windows.find(id);
        if (!form)
            states += u'-';
        else if (!form->isVisible())
            states += u'h';
        else
            states += form->windowStateValue() == 1 ? u'm' : u's';
    }
    return states;
}

} // namespace kelora
