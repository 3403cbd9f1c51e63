// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows side of the program: its console, its fonts and its frameless windows.
#include "app/windows_native.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include <windows.h>

namespace kelora {

namespace {

bool hasStream(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE
        && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

UINT g_consoleCodePage = 0; // the console's own code page, given back at exit

// Adds the styles that a window needs for its task-bar button to minimise and restore it, and
// for the window menu (Alt+Space, the button's right click), once it has its native window.
class TaskbarStyles final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget || !widget->isWindow() || !(widget->windowFlags() & Qt::FramelessWindowHint)
            || widget->windowType() != Qt::Window)
            return false;
        const auto window = reinterpret_cast<HWND>(widget->winId());
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        const LONG_PTR wanted = style | WS_MINIMIZEBOX | WS_SYSMENU;
        if (wanted != style) {
            SetWindowLongPtrW(window, GWL_STYLE, wanted);
            SetWindowPos(window, nullptr, 0, 0, 0, 0,
                         SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE
                             | SWP_NOOWNERZORDER);
        }
        return false;
    }
};

} // namespace

void useParentConsole()
{
    const bool out = hasStream(STD_OUTPUT_HANDLE);
    const bool err = hasStream(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!out)
        std::freopen("CONOUT$", "w", stdout);
    if (!err)
        std::freopen("CONOUT$", "w", stderr);
    // The answers are UTF-8 (Sinhala, Tamil); the console shows them as such while we write.
    g_consoleCodePage = GetConsoleOutputCP();
    if (g_consoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit([] { SetConsoleOutputCP(g_consoleCodePage); });
}

void addWindowsFaceSubstitutes()
{
    // Nirmala UI comes with Windows 8.1 and later; Iskoola Pota and Latha with the older ones.
    QFont::insertSubstitutions(QStringLiteral("Noto Sans Sinhala"),
                               {QStringLiteral("Nirmala UI"), QStringLiteral("Iskoola Pota")});
    QFont::insertSubstitutions(QStringLiteral("Noto Sans Tamil"),
                               {QStringLiteral("Nirmala UI"), QStringLiteral("Latha")});
}

void keepTaskbarBehaviour(QApplication &application)
{
    application.installEventFilter(new TaskbarStyles(&application));
}

} // namespace kelora
