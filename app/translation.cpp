// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in the user's language: the translations embedded at build time.
#include "app/translation.h"

#include <QTranslator>

namespace kelora {

bool loadTranslation(QTranslator &translator, const QLocale &locale)
{
    // The build embeds i18n/kelora_<language>.ts as :/i18n/kelora_<language>.qm.
    return translator.load(locale, QStringLiteral("kelora"), QStringLiteral("_"),
                           QStringLiteral(":/i18n"));
}

} // namespace kelora
