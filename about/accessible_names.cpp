// English names of the about window's controls. Its button shows a Sinhala text picture, so
// without a name a screen reader would have nothing to read.
#include "about/accessible_names.h"

namespace kelora {

AccessibleText aboutAccessibleText(const ControlSpec &control)
{
    if (control.name == QLatin1StringView("Command1"))
        return {QStringLiteral("Back to Kelora"),
                QStringLiteral("Closes this window and shows the Kelora window again")};
    return {};
}

} // namespace kelora
