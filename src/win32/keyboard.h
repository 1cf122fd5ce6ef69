#pragma once

#include "command_line.h"

#include <windows.h>

#include <optional>
#include <string_view>

namespace win32 {

// Whether input reaches a window whose process has the integrity level given (none where the process cannot even
// be asked): not one of higher rights than this program's, which Windows would drop without a word.
bool inputReaches(std::optional<DWORD> theirs, DWORD ours);

// Types for taktzeit --tippen into the window in front, as Unicode characters in one SendInput call, so that
// neither the keyboard map, Caps Lock nor the user's own keys can come between them.
class Keyboard final : public command_line::Keyboard {
public:
    // The desktop's keys and input, which a test stands in for.
    struct Input {
        SHORT(WINAPI* keyState)(int);
        UINT(WINAPI* send)(UINT, LPINPUT, int);
    };

    Keyboard()
        : Keyboard(Input{GetAsyncKeyState, SendInput})
    {
    }
    explicit Keyboard(Input input)
        : input(input)
    {
    }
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
    const Input input;
    HANDLE mutex = nullptr;
    HWND foreground = nullptr;
};

}  // namespace win32
