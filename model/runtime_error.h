// SPDX-License-Identifier: GPL-3.0-or-later
// The one error type of the program's handlers: a number and a description.
#pragma once

#include <QString>
#include <exception>

namespace kelora {

struct RuntimeError : std::exception
{
    int number;
    QString description;

    RuntimeError(int number, QString description)
        : number(number), description(std::move(description))
    {
    }
    const char *what() const noexcept override { return "kelora::RuntimeError"; }
};

// Error numbers the program raises.
namespace ErrorNumber {
inline constexpr int OutOfMemory = 7;
inline constexpr int FileNotFound = 53;
inline constexpr int InvalidPicture = 481;
inline constexpr int ControlNotFound = 730;
} // namespace ErrorNumber

// Thrown by End so that nothing of the running handler runs after it.
struct ProgramEnded : std::exception
{
    const char *what() const noexcept override { return "kelora::ProgramEnded"; }
};

} // namespace kelora
