// SPDX-License-Identifier: GPL-3.0-or-later
// windows-uia: what a Windows screen reader reads of a window, through UI Automation (the
// interface NVDA and Narrator use). tools/windows-uia-check.sh builds it and runs it under Wine.
//
//   windows-uia TITLE                    every element under the window of that title
//   windows-uia TITLE --invoke NAME      presses the button of that name (its Invoke pattern)
//   windows-uia TITLE --focus SECONDS    the elements that take the keyboard focus meanwhile,
//                                        as UI Automation announces them to a screen reader
//
// It prints UTF-8 lines of tab-separated fields:
//   window   WIDTH HEIGHT LEFT TOP                             the client area, on the screen
//   element  TYPE LEFT TOP WIDTH HEIGHT TEXT INVOKE NAME       one per element
//   focus    TYPE LEFT TOP WIDTH HEIGHT TEXT INVOKE NAME       one per focus change
//   listening                                                  the focus handler is in place
//   invoked  NAME
// TYPE is the control type id (50000 a button, 50020 a text); the box is in pixels, relative to
// the window's client area; TEXT and INVOKE are 1 where the element offers the Text or the Invoke
// pattern, 0 where not, ? where UI Automation cannot tell.
// Status: 0 done, 1 no such window or button, 2 wrong arguments, 3 UI Automation failed or
// gave no answer within 30 s, beyond the time to listen (the window's program no longer answering,
// for one), 4 this UI Automation client cannot reach an element's patterns at all (Wine 10's).
#define WINVER 0x0A00
#define _WIN32_WINNT 0x0A00
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <ole2.h>
#include <uiautomation.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

constexpr DWORD kPatience = 30000; // ms

POINT g_origin; // the client area's top-left corner on the screen

void emit(const std::wstring &line)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), bytes.data(), size, nullptr,
                        nullptr);
    bytes += '\n';
    // One write per line: focus lines come from UI Automation's own thread.
    fwrite(bytes.data(), 1, bytes.size(), stdout);
    fflush(stdout);
}

[[noreturn]] void quit(int status, const std::wstring &why)
{
    const std::wstring line = L"windows-uia: " + why + L"\n";
    fputws(line.c_str(), stderr);
    fflush(stderr);
    ExitProcess(UINT(status));
}

void check(HRESULT result, const wchar_t *what)
{
    if (FAILED(result)) {
        wchar_t code[16];
        swprintf(code, 16, L"0x%08lX", static_cast<unsigned long>(result));
        quit(3, std::wstring(what) + L" failed: " + code);
    }
}

// A program that stops answering leaves UI Automation waiting: say so instead of hanging.
DWORD WINAPI watchdog(void *milliseconds)
{
    Sleep(DWORD(reinterpret_cast<uintptr_t>(milliseconds)));
    quit(3, L"UI Automation gave no answer in time");
}

std::wstring flag(IUIAutomationElement *element, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    std::wstring result = L"?";
    // Wine's client answers only the Ex form, and not for the patterns (E_NOTIMPL).
    if (SUCCEEDED(element->GetCurrentPropertyValueEx(property, FALSE, &value))
        && value.vt == VT_BOOL)
        result = value.boolVal ? L"1" : L"0";
    VariantClear(&value);
    return result;
}

std::wstring nameOf(IUIAutomationElement *element)
{
    BSTR name = nullptr;
    std::wstring result;
    if (SUCCEEDED(element->get_CurrentName(&name)) && name)
        result = name;
    SysFreeString(name);
    // The fields are tab-separated and the lines end with a newline.
    for (wchar_t &c : result) {
        if (c == L'\t' || c == L'\n' || c == L'\r')
            c = L' ';
    }
    return result;
}

bool isButtonNamed(IUIAutomationElement *element, const wchar_t *name)
{
    CONTROLTYPEID type = 0;
    return SUCCEEDED(element->get_CurrentControlType(&type)) && type == UIA_ButtonControlTypeId
        && nameOf(element) == name;
}

std::wstring describe(const wchar_t *kind, IUIAutomationElement *element)
{
    CONTROLTYPEID type = 0;
    RECT box{};
    element->get_CurrentControlType(&type);
    element->get_CurrentBoundingRectangle(&box);
    wchar_t numbers[96];
    swprintf(numbers, 96, L"\t%d\t%ld\t%ld\t%ld\t%ld\t", int(type), box.left - g_origin.x,
             box.top - g_origin.y, box.right - box.left, box.bottom - box.top);
    return kind + std::wstring(numbers) + flag(element, UIA_IsTextPatternAvailablePropertyId)
        + L"\t" + flag(element, UIA_IsInvokePatternAvailablePropertyId) + L"\t" + nameOf(element);
}

// Told by UI Automation each time the keyboard focus moves, as a screen reader is.
class FocusPrinter final : public IUIAutomationFocusChangedEventHandler
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (iid == IID_IUnknown || iid == IID_IUIAutomationFocusChangedEventHandler) {
            *object = static_cast<IUIAutomationFocusChangedEventHandler *>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // It lives as long as the program.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement *sender) override
    {
        emit(describe(L"focus", sender));
        return S_OK;
    }
};

int usage()
{
    fputws(L"usage: windows-uia TITLE [--invoke NAME | --focus SECONDS]\n", stderr);
    return 2;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const bool invoke = argc == 4 && wcscmp(argv[2], L"--invoke") == 0;
    const bool focus = argc == 4 && wcscmp(argv[2], L"--focus") == 0;
    if (argc != 2 && !invoke && !focus)
        return usage();
    _setmode(_fileno(stdout), _O_BINARY);

    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window || !IsWindowVisible(window))
        quit(1, std::wstring(L"no window shown titled ") + argv[1]);
    RECT client{};
    GetClientRect(window, &client);
    ClientToScreen(window, &g_origin);

    const DWORD listen = focus ? DWORD(_wtoi(argv[3])) * 1000 : 0;
    CreateThread(nullptr, 0, watchdog, reinterpret_cast<void *>(uintptr_t(kPatience + listen)), 0,
                 nullptr);
    check(CoInitializeEx(nullptr, COINIT_MULTITHREADED), L"CoInitializeEx");
    IUIAutomation *automation = nullptr;
    check(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                           reinterpret_cast<void **>(&automation)),
          L"creating the UI Automation client");
    IUIAutomationElement *root = nullptr;
    check(automation->ElementFromHandle(window, &root), L"ElementFromHandle");

    if (focus) {
        FocusPrinter printer;
        check(automation->AddFocusChangedEventHandler(nullptr, &printer),
              L"AddFocusChangedEventHandler");
        emit(L"listening");
        Sleep(listen);
        automation->RemoveFocusChangedEventHandler(&printer);
        return 0;
    }

    IUIAutomationCondition *everything = nullptr;
    check(automation->CreateTrueCondition(&everything), L"CreateTrueCondition");
    IUIAutomationElementArray *elements = nullptr;
    check(root->FindAll(TreeScope_Descendants, everything, &elements), L"FindAll");
    // Wine answers no array at all where there is nothing under the window.
    int count = 0;
    if (elements)
        elements->get_Length(&count);
    if (!invoke)
        emit(L"window\t" + std::to_wstring(client.right) + L"\t" + std::to_wstring(client.bottom)
             + L"\t" + std::to_wstring(g_origin.x) + L"\t" + std::to_wstring(g_origin.y));
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement *element = nullptr;
        if (FAILED(elements->GetElement(i, &element)) || !element)
            continue;
        if (!invoke) {
            emit(describe(L"element", element));
        } else if (isButtonNamed(element, argv[3])) {
            IUIAutomationInvokePattern *pattern = nullptr;
            const HRESULT got
                = element->GetCurrentPatternAs(UIA_InvokePatternId, IID_IUIAutomationInvokePattern,
                                               reinterpret_cast<void **>(&pattern));
            if (got == E_NOTIMPL)
                quit(4, L"this UI Automation client cannot get an element's patterns (E_NOTIMPL)");
            check(got, L"getting the Invoke pattern");
            if (!pattern)
                quit(1, std::wstring(argv[3]) + L" offers no Invoke pattern");
            check(pattern->Invoke(), L"Invoke");
            emit(std::wstring(L"invoked\t") + argv[3]);
            return 0;
        }
        element->Release();
    }
    if (invoke)
        quit(1, std::wstring(L"no button named ") + argv[3]);
    return 0;
}
