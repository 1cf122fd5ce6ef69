#include "console_output.h"

#include "text.h"
#include "texts.h"
#include "wide_text.h"

#include <windows.h>

namespace {

void write(DWORD stream, std::u16string_view text)
{
    const HANDLE handle = GetStdHandle(stream);
    DWORD mode = 0, done = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = ::wide(text);
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &done, nullptr);
    } else {
        const std::string bytes = core::toUtf8(text);
        WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
    }
}

}  // namespace

void ConsoleOutput::writeOutput(std::u16string_view text)
{
    write(STD_OUTPUT_HANDLE, text);
}

void ConsoleOutput::writeErrors(std::u16string_view text)
{
    write(STD_ERROR_HANDLE, text);
}

void ConsoleOutput::notify(std::u16string_view message)
{
    win32::notifyOnDesktop(message);
}

void WindowlessOutput::messageBox(std::u16string_view text)
{
    MessageBoxW(nullptr, wide(text).c_str(), wide(texts::kTitle).c_str(), MB_OK | MB_ICONINFORMATION);
}

void WindowlessOutput::writeErrors(std::u16string_view text)
{
    if (!notified)
        box(text);
}

void WindowlessOutput::notify(std::u16string_view message)
{
    balloon(message);
    notified = true;
}
