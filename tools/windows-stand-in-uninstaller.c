// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for an installed Kelora's uninstaller when tools/windows-check.sh upgrades over it.
// Built with -DREFUSE it refuses as an uninstaller does when a scanner holds one of its files:
// status 3, nothing removed. Built with -DBLOCK_START_MENU it takes every user's Start-menu
// folder away, as an uninstaller takes its entry, and leaves a file of that name in its place,
// so that the setup's next write of its entries fails (the check puts the folder back).
#include <shlobj.h>
#include <windows.h>

int wmain(void)
{
#ifdef REFUSE
    return 3;
#else
    wchar_t programs[MAX_PATH], aside[MAX_PATH + 16];
    if (SHGetFolderPathW(NULL, CSIDL_COMMON_PROGRAMS, NULL, 0, programs) != S_OK)
        return 1;
    lstrcpyW(aside, programs);
    lstrcatW(aside, L".aside");
    if (!MoveFileW(programs, aside))
        return 1;
    const HANDLE file = CreateFileW(programs, GENERIC_WRITE, 0, NULL, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    CloseHandle(file);
    return 0;
#endif
}
