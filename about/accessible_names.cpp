// SPDX-License-Identifier: GPL-3.0-or-later
// Names of the about window's controls, in English and through the program's translation. Its
// button shows a Sinhala text picture, so without a name a screen reader would have nothing
// to read.
#include "about/accessible_names.h"

#include <QCoreApplication>

namespace kelora {

AccessibleText aboutAccessibleText(const ControlSpec &control)
{
    if (control.name == QLatin1StringView("Command1"))
        return {QCoreApplication::translate("AboutNames", "Back to Kelora"),
                QCoreApplication::translate(
                    "AboutNames", "Closes this window and shows the Kelora window again")};
    return {};
}

} // namespace kelora
