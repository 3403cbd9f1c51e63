// SPDX-License-Identifier: GPL-3.0-or-later
// What the handlers need from the system and tests stand in for: starting a program, the
// clock, the report of an error and the end of the process.
#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

namespace kelora {

struct RuntimeError;

// One program to start: a press on a link button asks for its site this way.
struct LaunchRequest
{
    QString commandLine; // "<program> <address>", as a Windows shell runs it
    QUrl address;        // the address that command line opens
};

class Platform
{
public:
    virtual ~Platform() = default;

    // Starts the request as its own process without waiting. Returns false and sets `error`
    // when it cannot be started.
    virtual bool startProgram(const LaunchRequest &request, QString *error) = 0;

    virtual QDateTime now() const = 0;

    // Tells the user that a handler failed; returns at once.
    virtual void reportError(const RuntimeError &error) = 0;

    // Tells the user that the program cannot go on; returns when the user has seen it.
    virtual void reportFatalError(const RuntimeError &error) = 0;

    // Leaves the event loop with `code`.
    virtual void exit(int code) = 0;
};

} // namespace kelora
