// SPDX-License-Identifier: GPL-3.0-or-later
// What the user reads when the program finds no display: one line of ours instead of the
// toolkit's abort.
#pragma once

class QTranslator;

namespace kelora {

// Lives while the application object connects to the window system. Without a display to
// reach, the toolkit ends the process through qFatal, after its advice to reinstall the
// program; while a guard lives, that ends instead with one translated line on standard error
// (on Windows, its own words about a platform it does not have, in a box as well) and status 1,
// with no abort and no core file. The toolkit's messages (about its platform
// plugins, mostly) are held back meanwhile and passed on, as they were, once the guard goes.
class WindowSystemGuard
{
public:
    explicit WindowSystemGuard(const QTranslator &translation);
    ~WindowSystemGuard();
    WindowSystemGuard(const WindowSystemGuard &) = delete;
    WindowSystemGuard &operator=(const WindowSystemGuard &) = delete;
};

} // namespace kelora
