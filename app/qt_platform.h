// SPDX-License-Identifier: GPL-3.0-or-later
// The platform as the desktop provides it through Qt.
#pragma once

#include "model/platform.h"

#include <QMessageBox>
#include <QPointer>

#include <limits>
#include <vector>

namespace kelora {

class QtPlatform final : public Platform
{
public:
    bool startProgram(const LaunchRequest &request, QString *error) override;
    QDateTime now() const override;
    void reportError(const RuntimeError &error) override;
    void reportFatalError(const RuntimeError &error) override;
    void exit(int code) override;

private:
    std::vector<QPointer<QMessageBox>> m_reports; // error reports on the screen
    mutable qint64 m_offsetSecond = std::numeric_limits<qint64>::min(); // when it was looked up
    mutable int m_offset = 0; // the local zone's offset from UTC then, in seconds
};

} // namespace kelora
