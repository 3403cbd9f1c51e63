// SPDX-License-Identifier: GPL-3.0-or-later
// hold-file PATH: opens PATH as another program holds a file it uses (others may read it, not
// write or delete it), says "held" and keeps it until it is ended. tools/windows-check.sh builds
// it to see what the setup and the uninstaller do with a file of theirs they cannot replace.
#include <stdio.h>
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        fputs("usage: hold-file PATH\n", stderr);
        return 2;
    }
    const HANDLE file = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) {
        fprintf(stderr, "hold-file: cannot open it (error %lu)\n", GetLastError());
        return 1;
    }
    puts("held");
    fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
