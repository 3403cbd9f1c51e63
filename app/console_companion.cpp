// SPDX-License-Identifier: GPL-3.0-or-later
// kelora.com, the console companion of kelora.exe on Windows. kelora.exe is a GUI program: cmd
// and PowerShell do not wait for it, so its answers would come after the prompt and its status
// would never reach %ERRORLEVEL% or $LASTEXITCODE. Typed as `kelora`, this console program is
// found first (PATHEXT puts .COM before .EXE), and the shell waits for it: it runs the
// kelora.exe beside it with the same arguments and standard streams, waits for it and ends
// with its status.
#include <windows.h>

#include <string>

namespace {

// The command line after the program's name, exactly as it was given: the first argument ends,
// by CommandLineToArgvW's rule, at the quote that closes a quoted name, else at white space.
const wchar_t *argumentsOf(const wchar_t *line)
{
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"')
            ++line;
        return *line ? line + 1 : line;
    }
    while (*line && *line != L' ' && *line != L'\t')
        ++line;
    return line;
}

std::wstring ownPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

void writeError(const std::wstring &text)
{
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(err, &mode)) {
        WriteConsoleW(err, text.data(), DWORD(text.size()), &written, nullptr);
        return;
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), size, nullptr,
                        nullptr);
    WriteFile(err, utf8.data(), DWORD(utf8.size()), &written, nullptr);
}

// The system's own words for an error, in the user's language.
std::wstring systemMessage(DWORD error)
{
    wchar_t *text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                       | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::wstring message = text ? text : L"";
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r'))
        message.pop_back();
    return message;
}

// The standard streams pass to kelora.exe as they are, so they must be inheritable.
HANDLE inherited(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE)
        SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle;
}

} // namespace

int main()
{
    std::wstring program = ownPath();
    const std::size_t dot = program.find_last_of(L".\\");
    if (program.empty() || dot == std::wstring::npos || program[dot] != L'.') {
        writeError(L"kelora: " + systemMessage(GetLastError()) + L"\n");
        return 1;
    }
    program.replace(dot, std::wstring::npos, L".exe");

    std::wstring commandLine = L"\"" + program + L"\"";
    const wchar_t *arguments = argumentsOf(GetCommandLineW());
    if (*arguments && *arguments != L' ' && *arguments != L'\t')
        commandLine += L' ';
    commandLine += arguments;

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inherited(STD_INPUT_HANDLE);
    startup.hStdOutput = inherited(STD_OUTPUT_HANDLE);
    startup.hStdError = inherited(STD_ERROR_HANDLE);

    // Kelora writes UTF-8 (Sinhala, Tamil); the console shows it as such while it runs.
    const UINT codePage = GetConsoleOutputCP();
    if (codePage != 0 && codePage != CP_UTF8)
        SetConsoleOutputCP(CP_UTF8);

    PROCESS_INFORMATION process{};
    DWORD status = 1;
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hProcess);
    } else {
        writeError(L"kelora: " + program + L": " + systemMessage(GetLastError()) + L"\n");
    }
    if (codePage != 0 && codePage != CP_UTF8)
        SetConsoleOutputCP(codePage);
    return int(status);
}
