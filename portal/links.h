// SPDX-License-Identifier: GPL-3.0-or-later
// The link buttons: a press opens the site, a pointer move shows the button's Sinhala caption,
// and a move over the bare window clears every caption.
#pragma once

namespace kelora {

class Control;
class Form;
class Platform;
struct LinkEntry;

// Starts the entry's command line without waiting. Throws RuntimeError when it cannot start.
void launch_url(const LinkEntry &entry, Platform &platform);

void linkClick(Form &portal, Control *button);
void linkMouseMove(Form &portal, Control *button);
void clearCaptions(Form &portal, Control *);

} // namespace kelora
