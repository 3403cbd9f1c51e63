// SPDX-License-Identifier: GPL-3.0-or-later
// Opening addresses in the desktop's web browser, the clock, and error reports.
#include "app/qt_platform.h"

#include "model/runtime_error.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeZone>
#include <QUrl>

namespace kelora {

namespace {

QString errorText(const RuntimeError &error)
{
    return QStringLiteral("Run-time error '%1':\n\n%2").arg(error.number).arg(error.description);
}

QMessageBox *errorBox(const QString &text)
{
    // The title and the button are ours, in the user's language (the toolkit's own word for
    // the button has no Sinhala or Tamil); the text is the error's own.
    auto *box
        = new QMessageBox(QMessageBox::Critical, QCoreApplication::translate("ErrorBox", "Kelora"),
                          text, QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setText(QCoreApplication::translate("ErrorBox", "OK"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

} // namespace

bool QtPlatform::startProgram(const LaunchRequest &request, QString *error)
{
    // The command word names a program of another desktop; here the address opens in the
    // desktop's web browser, as its own process, with no shell in between.
    const QUrl &address = request.address;
    if (!address.isValid() || address.scheme() != QLatin1String("http")) {
        *error = QCoreApplication::translate("Browser", "not a web address: %1")
                     .arg(address.toString());
        return false;
    }
    if (!QDesktopServices::openUrl(address)) {
        *error = QCoreApplication::translate("Browser", "no web browser could be started");
        return false;
    }
    return true;
}

QDateTime QtPlatform::now() const
{
    // The local time is the UTC time moved by the zone's offset. Looking that offset up costs
    // the C library a check of the zone file each time, and the clock readout asks at every
    // tick; an offset only changes on a whole second, so it is looked up once a second.
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
    if (second != m_offsetSecond) {
        m_offset = QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc();
        m_offsetSecond = second;
    }
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toOffsetFromUtc(m_offset);
}

void QtPlatform::reportError(const RuntimeError &error)
{
    // An error that comes again while its report is still on the screen, as that of a timer's
    // handler would at every tick, adds no further box: one box for each tick would pile up
    // thousands within an hour.
    std::erase_if(m_reports, [](const QPointer<QMessageBox> &box) { return !box; });
    const QString text = errorText(error);
    for (const QPointer<QMessageBox> &open : m_reports) {
        if (open->isVisible() && open->text() == text)
            return;
    }
    QMessageBox *box = errorBox(text);
    m_reports.emplace_back(box);
    // Shown, not run: the handler returns at once and the program carries on; the box holds the
    // windows' input until the user has closed it.
    box->show();
}

void QtPlatform::reportFatalError(const RuntimeError &error)
{
    errorBox(errorText(error))->exec();
}

void QtPlatform::exit(int code)
{
    QCoreApplication::exit(code);
}

} // namespace kelora
