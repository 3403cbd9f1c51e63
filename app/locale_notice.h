// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's notice about a locale that is not UTF-8, held back so that the user reads only
// Kelora's own lines.
#pragma once

namespace kelora {

// Under a locale whose characters are not UTF-8 (LC_ALL=C in a cron job or a minimal container,
// or a locale that is named but not generated), Qt 6.5 and later switch their own character
// handling to UTF-8 as the application object is made, and say so in four lines on standard
// error, before any answer of ours. The switch is all the program needs. Called once, first
// thing, this drops that notice for the program's life; every other message passes on.
void holdBackLocaleNotice();

} // namespace kelora
