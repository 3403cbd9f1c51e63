// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology sees of a live window: its child widgets as Qt presents them, and
// its labels as static text.
#pragma once

namespace kelora {

class Control;
class Form;

// Lets assistive technology reach every Form through its own interface; the Form calls it
// before it is first looked at, and calls after the first do nothing.
void installFormAccessibility();

// Tells assistive technology that a windowless label of `form` shows a new caption.
void captionChanged(Form &form, const Control &control);

} // namespace kelora
