// What assistive technology sees of a live window: its child widgets as Qt presents them, and
// the windowless controls that the window names, such as images that act as buttons.
#pragma once

namespace kelora {

// Lets assistive technology reach every Form through its own interface; the Form calls it
// before it is first looked at, and calls after the first do nothing.
void installFormAccessibility();

} // namespace kelora
