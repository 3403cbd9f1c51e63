// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help and --version, answered before any window is made.
#pragma once

#include <QStringList>

namespace kelora {

// Answers a command line that holds anything beyond the program's name: the help or the
// version on standard output (returns 0), or a one-line error and the usage on standard error
// (returns 2). The program never starts its windows after it. Needs the application object
// and the translation to be in place.
int answerCommandLine(const QStringList &arguments);

} // namespace kelora
