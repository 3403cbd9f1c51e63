// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows side of the program: its console, its fonts, its frameless windows and the boxes
// that say what a GUI program's standard error would.
#include "app/windows_native.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QPluginLoader>
#include <QPushButton>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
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

const char *const kTitle = QT_TRANSLATE_NOOP("ErrorBox", "Kelora");
const char *const kOk = QT_TRANSLATE_NOOP("ErrorBox", "OK");
const char *const kNoSinhalaFont = QT_TRANSLATE_NOOP(
    "Start",
    "No font on this computer can draw Sinhala, so the captions of Kelora's buttons "
    "cannot be read.\n\nAdd the Sinhala Supplemental Fonts in Settings, Apps, Optional "
    "features, then start Kelora again.");
const char *const kUnknownPlatform = QT_TRANSLATE_NOOP(
    "Start",
    "Kelora cannot start: the environment variable %1 is '%2', which names no platform that "
    "Kelora has. Kelora has: %3.\n\nRemove the variable %1, or set it to one of those.");

// Where the toolkit is told which platform to start, in place of Windows' own.
constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";

QString translated(const QTranslator &translation, const char *context, const char *text)
{
    const QString result = translation.translate(context, text);
    return result.isEmpty() ? QString::fromUtf8(text) : result;
}

// What a box says, on standard error too, as one line, where there is one: redirected to a
// file, or the console of cmd or PowerShell through kelora.com.
void printLine(const QString &text)
{
    if (!hasStream(STD_ERROR_HANDLE))
        return;
    QString line = QStringLiteral("kelora: ") + text;
    line.replace(QLatin1StringView("\n\n"), QLatin1StringView(" ")).replace(u'\n', u' ');
    std::fputs((line + u'\n').toUtf8().constData(), stderr);
    std::fflush(stderr);
}

void systemBox(const QString &title, const QString &text)
{
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()),
                reinterpret_cast<const wchar_t *>(title.utf16()),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

// The platforms linked into the program, by the names the toolkit knows them by.
QStringList linkedPlatforms()
{
    QStringList names;
    const QList<QStaticPlugin> plugins = QPluginLoader::staticPlugins();
    for (const QStaticPlugin &plugin : plugins) {
        const QJsonObject data = plugin.metaData();
        if (!data.value(QLatin1StringView("IID"))
                 .toString()
                 .startsWith(
                     QLatin1StringView("org.qt-project.Qt.QPA.QPlatformIntegrationFactory")))
            continue;
        const QJsonArray keys = data.value(QLatin1StringView("MetaData"))
                                    .toObject()
                                    .value(QLatin1StringView("Keys"))
                                    .toArray();
        for (const QJsonValue &key : keys)
            names << key.toString();
    }
    return names;
}

// Whether the toolkit can start one of the platforms `value` names, as it reads QT_QPA_PLATFORM:
// the entries between semicolons in turn, each one's name before its arguments, in any case.
bool startsOneOf(const QString &value, const QStringList &linked)
{
    const QStringList entries = value.split(u';', Qt::SkipEmptyParts);
    return std::ranges::any_of(entries, [&](const QString &entry) {
        const QString name = entry.section(u':', 0, 0, QString::SectionSkipEmpty);
        return !name.isEmpty() && linked.contains(name, Qt::CaseInsensitive);
    });
}

// Whether an installed font draws the letters of `text`. Where none does, a translation would
// show as empty boxes (a Sinhala one always would, where this box is shown): it is in English.
bool drawable(const QString &text)
{
    struct Script
    {
        char16_t first, last;
        QFontDatabase::WritingSystem system;
    };
    static constexpr Script kScripts[] = {
        {.first = 0x0D80, .last = 0x0DFF, .system = QFontDatabase::Sinhala},
        {.first = 0x0B80, .last = 0x0BFF, .system = QFontDatabase::Tamil},
    };
    return std::ranges::all_of(kScripts, [&](const Script &script) {
        const bool used = std::ranges::any_of(text, [&](QChar c) {
            return c.unicode() >= script.first && c.unicode() <= script.last;
        });
        return !used || !QFontDatabase::families(script.system).isEmpty();
    });
}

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

bool checkPlatformPlugin(const QTranslator &translation)
{
    return !tellNoPlatformPlugin(translation);
}

bool tellNoPlatformPlugin(const QTranslator &translation)
{
    // Unset or empty, the variable leaves the toolkit to Windows' own platform, always linked in.
    const QString value = qEnvironmentVariable(kPlatformVariable);
    const QStringList linked = linkedPlatforms();
    if (value.isEmpty() || startsOneOf(value, linked))
        return false;
    const QString text = translated(translation, "Start", kUnknownPlatform)
                             .arg(QLatin1StringView(kPlatformVariable), value,
                                  linked.join(QLatin1StringView(", ")));
    printLine(text);
    systemBox(translated(translation, "ErrorBox", kTitle), text);
    return true;
}

void showMissingSinhalaFont()
{
    QString title = QCoreApplication::translate("ErrorBox", kTitle);
    QString text = QCoreApplication::translate("Start", kNoSinhalaFont);
    QString ok = QCoreApplication::translate("ErrorBox", kOk);
    if (!drawable(title + text + ok)) {
        title = QString::fromUtf8(kTitle);
        text = QString::fromUtf8(kNoSinhalaFont);
        ok = QString::fromUtf8(kOk);
    }
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setText(ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The windows go on meanwhile, their captions drawn as well as the fonts allow; the box
    // stays above them, or the portal window would cover it as it comes up.
    box->setWindowModality(Qt::NonModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->show();
}

} // namespace kelora
