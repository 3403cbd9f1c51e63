// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's notice about a locale that is not UTF-8, held back.
#include "app/locale_notice.h"

#include <QString>
#include <QtGlobal>

namespace kelora {

namespace {

QtMessageHandler g_previous = nullptr; // never null: Qt hands back its own default handler

void withoutLocaleNotice(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(u"Detected locale \"")
        && text.contains(u"which is not UTF-8"))
        return;
    g_previous(type, context, text);
}

} // namespace

void holdBackLocaleNotice()
{
    if (!g_previous)
        g_previous = qInstallMessageHandler(withoutLocaleNotice);
}

} // namespace kelora
