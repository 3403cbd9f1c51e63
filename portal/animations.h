// SPDX-License-Identifier: GPL-3.0-or-later
// The portal window's timed animations: the date and time readout, the blinking emblem and
// the credit line that jumps across the bottom of the window.
#pragma once

namespace kelora {

class Control;
class Form;

void dateTimeTick(Form &portal, Control *timer);   // Timer1
void showEmblem(Form &portal, Control *timer);     // Timer2
void hideEmblem(Form &portal, Control *timer);     // Timer3
void creditLineStep(Form &portal, Control *timer); // Timer5

} // namespace kelora
