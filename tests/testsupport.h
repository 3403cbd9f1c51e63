// SPDX-License-Identifier: GPL-3.0-or-later
// Shared test fixtures: a platform that records instead of acting, and a window manager
// built on it.
#pragma once

#include "app/window_manager.h"
#include "model/form.h"
#include "model/platform.h"
#include "model/runtime_error.h"

#include <QDateTime>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

namespace kelora {

class TestPlatform final : public Platform
{
public:
    bool startProgram(const LaunchRequest &request, QString *error) override;
    QDateTime now() const override
    {
        if (!clock.isValid())
            return QDateTime::currentDateTime();
        const QDateTime read = clock;
        clock = clock.addMSecs(msPerRead);
        return read;
    }
    void reportError(const RuntimeError &error) override;
    void reportFatalError(const RuntimeError &error) override { reportError(error); }
    void exit(int code) override { exitCodes.push_back(code); }
    bool hasEnded() const { return !exitCodes.empty(); }

    QStringList started;      // command lines started
    QList<QUrl> addresses;    // the address each of them was asked to open
    bool refuseStart = false; // stands in for a system without a browser
    mutable QDateTime clock;  // a fixed clock, when valid
    qint64 msPerRead = 0;     // how far the clock moves on at each reading
    std::vector<std::pair<int, QString>> errors;
    std::vector<int> exitCodes;
};

// A window manager with the program's three windows on a TestPlatform.
struct TestProgram
{
    TestPlatform platform;
    WindowManager windows{platform};

    Form &portal() { return windows.Get(WindowId::Frmkel); }
};

// While it lives, the windows' timers (their controls' and those that took their ticks over)
// deliver no real-time ticks: a test that delivers every tick itself then depends on nothing
// but its own steps.
class HeldTicks final : public QObject
{
public:
    HeldTicks();
    ~HeldTicks() override;

    // A tick of a running timer, as the event loop delivers it.
    static void deliver(QTimer *timer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static inline QTimer *s_delivering = nullptr;
};

// Runs a timer's handler as its tick would.
void fire(Form &form, QStringView timerName);
// Presses and releases the primary button at a client pixel of a form, as the user would.
void clickAt(Form &form, QPoint pos);
// A client pixel named by a control (its centre) or written as "x,y".
QPoint pointOf(Form &form, const QString &where);
// Moves the pointer to a client pixel of a form.
void moveTo(Form &form, QPoint pos);

} // namespace kelora
