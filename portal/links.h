// SPDX-License-Identifier: GPL-3.0-or-later
// The link buttons: a press opens the site, and a move over the bare window clears every
// caption. The portal window binds each button's press and pointer move to its own row.
#pragma once

namespace kelora {

class Control;
class Form;
class Platform;
struct LinkEntry;

// Starts the entry's command line without waiting. Throws RuntimeError when it cannot start.
void launch_url(const LinkEntry &entry, Platform &platform);

void clearCaptions(Form &portal, Control *);

} // namespace kelora
