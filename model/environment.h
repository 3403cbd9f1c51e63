// SPDX-License-Identifier: GPL-3.0-or-later
// What a handler reaches beyond its own window: the other windows, through the window
// manager's operations, and the platform.
#pragma once

#include "model/window_id.h"

namespace kelora {

class Form;
class Platform;

class Environment
{
public:
    virtual ~Environment() = default;

    virtual Form &Get(WindowId id) = 0;
    virtual void Show(WindowId id) = 0;
    virtual void Hide(WindowId id) = 0;
    virtual void Unload(WindowId id) = 0;
    [[noreturn]] virtual void End() = 0;

    virtual bool isLoaded(WindowId id) const = 0;
    virtual Platform &platform() = 0;

    // A close request from the system for a loaded window.
    virtual void closeRequested(WindowId id) = 0;
};

} // namespace kelora
