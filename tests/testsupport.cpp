// SPDX-License-Identifier: GPL-3.0-or-later
// Shared test fixtures.
#include "testsupport.h"

#include <QLocale>
#include <QTest>
#include <QTimer>

namespace kelora {

#ifdef Q_OS_WIN
// CTest runs the suites in the C locale (LC_ALL=C.UTF-8), which Windows, whose locale is the
// system's, does not have: under it the suites take C as their default locale.
static void cLocaleAsAsked()
{
    // Any LC_ALL beginning with C, such as "C" or "C.UTF-8", switches the default; any other value
    // keeps the system locale.
    if (qEnvironmentVariable("LC_ALL").startsWith(u'C'))
        QLocale::setDefault(QLocale::c());
}
// Runs once when the test binary loads, before any suite formats a locale-dependent text.
Q_CONSTRUCTOR_FUNCTION(cLocaleAsAsked)
#endif

bool TestPlatform::startProgram(const LaunchRequest &request, QString *error)
{
    // A refused start records nothing, so started and addresses stay in step, one entry each per
    // accepted request.
    if (refuseStart) {
        *error = QStringLiteral("no opener");
        return false;
    }
    started.append(request.commandLine);
    addresses.append(request.address);
    return true;
}

void TestPlatform::reportError(const RuntimeError &error)
{
    errors.emplace_back(error.number, error.description);
}

HeldTicks::HeldTicks()
{
    // Installed on the application, the filter sees every event before its receiver does.
    QCoreApplication::instance()->installEventFilter(this);
}

HeldTicks::~HeldTicks()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void HeldTicks::deliver(QTimer *timer)
{
    // Lets this one timer's tick past eventFilter; sendEvent delivers at once, so the mark is
    // cleared before any other tick arrives.
    s_delivering = timer;
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
    s_delivering = nullptr;
}

bool HeldTicks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Timer || watched == s_delivering
        || !qobject_cast<QTimer *>(watched))
        return false;
    // A timer anywhere under a Form, such as the portal clock's, is held; a timer owned elsewhere
    // ticks as usual.
    for (const QObject *owner = watched->parent(); owner; owner = owner->parent()) {
        if (qobject_cast<const Form *>(owner))
            return true;
    }
    return false;
}

void fire(Form &form, QStringView timerName)
{
    form.dispatch(&form.control(timerName), Event::Timer);
}

void clickAt(Form &form, QPoint pos)
{
    QWidget *target = form.childAt(pos);
    // A point on no child goes to the form itself.
    if (!target)
        target = &form;
    // QTest takes the position in the target's own coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&form, pos));
}

QPoint pointOf(Form &form, const QString &where)
{
    // "120,40" gives QPoint(120, 40).
    if (where.contains(u',')) {
        const auto parts = where.split(u',');
        return {parts[0].toInt(), parts[1].toInt()};
    }
    return form.control(where).pixelRect().center();
}

void moveTo(Form &form, QPoint pos)
{
    QWidget *target = form.childAt(pos);
    if (!target)
        target = &form;
    QTest::mouseMove(target, target->mapFrom(&form, pos));
}

} // namespace kelora
