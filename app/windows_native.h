// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does differently on Windows; elsewhere these do nothing.
#pragma once

#include <QtGlobal>

class QApplication;

namespace kelora {

#ifdef Q_OS_WIN
// A program of the GUI subsystem has no console: started from cmd or PowerShell, its answers
// go to the console it was started from, unless they are redirected to a file or a pipe.
void useParentConsole();

// The faces Windows ships for Sinhala stand in where the captions' face is absent.
void addWindowsFaceSubstitutes();

// The frameless windows keep a task-bar button that minimises and restores them, and Alt+Tab
// and the window menu work on them, as on a framed window.
void keepTaskbarBehaviour(QApplication &application);
#else
inline void useParentConsole() { }
inline void addWindowsFaceSubstitutes() { }
inline void keepTaskbarBehaviour(QApplication &) { }
#endif

} // namespace kelora
