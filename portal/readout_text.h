// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the portal window's date and time readout, in the user's locale.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace kelora {

// The locale's long time pattern without its time zone: hours, minutes and seconds with the
// locale's 12- or 24-hour convention and its AM/PM designators ("h:mm:ss AP" in en_US).
QString timeOfDayFormat(const QLocale &locale);

QString readoutDate(const QLocale &locale, QDate date); // the short date format
QString readoutTime(const QLocale &locale, QTime time); // timeOfDayFormat()

} // namespace kelora
