#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string_view>

namespace win32 {

// Says the text in a notification balloon of an icon in the notification area, under the window's title,
// removed again once the balloon has gone; in a message box where there is no notification area.
void notifyOnDesktop(std::u16string_view text);

// The same through the shell's call given, which a test stands in for.
using NotifyIcon = decltype(&Shell_NotifyIconW);
void notifyOnDesktop(std::u16string_view text, NotifyIcon notifyIcon);

}  // namespace win32
