// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does differently on Windows; elsewhere these do nothing.
#pragma once

#include <QtGlobal>

class QApplication;
class QTranslator;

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

// Standard error of a GUI program reaches nobody when it is started from the Start menu, so what
// the program would say there at its start is said in a box as well.

// Before the application object: whether QT_QPA_PLATFORM, where it is set, names a platform
// that is linked into the program (Windows' own always is). Where it names none, says so in a box
// of the system's, titled and worded in the user's language (no window of the toolkit's can be
// shown without a platform): the variable, its value, the platforms the program has and what to
// do. It returns false, and the program ends with status 1; the toolkit would say it only in its
// own English box, advising to install the program again.
bool checkPlatformPlugin(const QTranslator &translation);

// For the guard, where the toolkit could start no platform after all: says so as above, where
// QT_QPA_PLATFORM names none of the program's. Returns whether it did.
bool tellNoPlatformPlugin(const QTranslator &translation);

// Says in a box of the program's own that no installed font can draw Sinhala and how to add
// one; the program goes on meanwhile.
void showMissingSinhalaFont();
#else
inline void useParentConsole() { }
inline void addWindowsFaceSubstitutes() { }
inline void keepTaskbarBehaviour(QApplication &) { }
inline bool checkPlatformPlugin(const QTranslator &)
{
    return true;
}
inline bool tellNoPlatformPlugin(const QTranslator &)
{
    return false;
}
inline void showMissingSinhalaFont() { }
#endif

} // namespace kelora
