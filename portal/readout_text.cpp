// SPDX-License-Identifier: GPL-3.0-or-later
// The readout's texts. Qt's long time format ends in (or, in some locales, begins with) a time
// zone field, which the readout has no room for and which says nothing to a reader of a desktop
// clock; it is taken out of the pattern, never out of a formatted text.
#include "portal/readout_text.h"

namespace kelora {

namespace {

bool isSeparator(QChar c)
{
    return c.isSpace() || c == u',' || c == u'-' || c == u'/';
}

// Takes out the runs of `t` outside quoted text, with any brackets that enclose a run alone
// ("H:mm:ss (t)").
QString withoutZoneFields(const QString &pattern)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            quoted = !quoted;
            out += c;
            continue;
        }
        if (quoted || c != u't') {
            out += c;
            continue;
        }
        while (i + 1 < pattern.size() && pattern[i + 1] == u't')
            ++i;
        if (out.endsWith(u'(') && i + 1 < pattern.size() && pattern[i + 1] == u')') {
            out.chop(1);
            ++i;
        }
        // A marker for the place the field was, so the separators around it can be found.
        out += QChar(0);
    }
    return out;
}

} // namespace

QString timeOfDayFormat(const QLocale &locale)
{
    const QString marked = withoutZoneFields(locale.timeFormat(QLocale::LongFormat));
    // Each removed field takes with it the separators on one side: those before it when it
    // ends the pattern or stands between fields, those after it when it begins the pattern.
    QString pattern;
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (marked[i] != QChar(0)) {
            pattern += marked[i];
            continue;
        }
        if (!pattern.isEmpty()) {
            while (!pattern.isEmpty() && isSeparator(pattern.back()))
                pattern.chop(1);
        } else {
            while (i + 1 < marked.size() && isSeparator(marked[i + 1]))
                ++i;
        }
    }
    return pattern;
}

QString readoutDate(const QLocale &locale, QDate date)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QString readoutTime(const QLocale &locale, QTime time)
{
    return locale.toString(time, timeOfDayFormat(locale));
}

} // namespace kelora
