#pragma once

#include <string_view>

namespace win32 {

// Says the text in a notification balloon of an icon in the notification area, under the window's title,
// removed again once the balloon has gone; in a message box where there is no notification area.
void notifyOnDesktop(std::u16string_view text);

}  // namespace win32
