// SPDX-License-Identifier: GPL-3.0-or-later
// WindowManager: owns the three window slots, loads a window on first reference, and is the
// only way the windows reach one another.
#pragma once

#include "model/environment.h"
#include "model/window_definition.h"

#include <array>
#include <memory>

namespace kelora {

class Form;

class WindowManager final : public Environment
{
public:
    using Definitions = std::array<const WindowDefinition *, 3>; // indexed by WindowId

    // A program of the given windows (the exerciser wraps the program's own to watch them).
    WindowManager(Platform &platform, Definitions definitions);
    // The program's own three windows.
    explicit WindowManager(Platform &platform);
    ~WindowManager() override;

    Form &Get(WindowId id) override;
    void Show(WindowId id) override;
    void Hide(WindowId id) override;
    void Unload(WindowId id) override;
    // Ends the program: every window is unloaded and the event loop left; the running handler
    // stops here. Unloading the last window ends the program as well, without stopping the
    // handler, which has nothing left to do.
    [[noreturn]] void End() override;

    // Loads the start-up window and runs the event loop; returns the exit status.
    int Run();

    bool isLoaded(WindowId id) const override;
    Platform &platform() override { return m_platform; }
    void closeRequested(WindowId id) override;

    // The live window, or null when it is not loaded (does not load it).
    Form *find(WindowId id) const;

private:
    struct Slot
    {
        std::unique_ptr<Form> form;
    };
    Slot &slot(WindowId id) { return m_slots[size_t(id)]; }
    const Slot &slot(WindowId id) const { return m_slots[size_t(id)]; }
    bool anyLoaded() const;
    void discard(WindowId id);
    void endProgram();

    Platform &m_platform;
    Definitions m_definitions;
    std::array<Slot, 3> m_slots;
    bool m_ended = false;
};

} // namespace kelora
