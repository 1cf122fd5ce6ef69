#pragma once

#include "command_line.h"

#include <windows.h>

#include <string_view>

namespace win32 {

// Types for taktzeit --tippen into the window in front, as Unicode characters in one SendInput call, so that
// neither the keyboard map, Caps Lock nor the user's own keys can come between them.
class Keyboard final : public command_line::Keyboard {
public:
    Keyboard() = default;
    ~Keyboard() override;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    bool lock() override;
    void unlock() override;
    bool keysHeld() override;
    bool grabbed() override;
    bool canTypeHere() override;
    bool type(std::u16string_view text) override;
    std::chrono::steady_clock::time_point now() override;
    void pause(std::chrono::milliseconds duration) override;

private:
    HANDLE mutex = nullptr;
    HWND foreground = nullptr;
};

}  // namespace win32
