// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in the user's language: the translations embedded at build time.
#pragma once

#include <QLocale>

class QTranslator;

namespace kelora {

// Loads the embedded translation that suits `locale` (its languages in the user's order of
// preference) into `translator`. Returns false, leaving the English texts, when there is none.
bool loadTranslation(QTranslator &translator, const QLocale &locale);

} // namespace kelora
