#pragma once

#include "command_line.h"
#include "key_events.h"
#include "typist_lock.h"

#include <X11/Xlib.h>

#include <optional>
#include <string_view>
#include <vector>

// Types into the window that has the X keyboard focus through the XTEST extension, as the user's own keys
// would: each character on a key of the active layout with the Shift it needs under the locked modifiers
// (Caps Lock, Num Lock), or on a spare key mapped to it for the moment of typing.
class X11Keyboard final : public command_line::Keyboard {
public:
    explicit X11Keyboard(Display* display);
    ~X11Keyboard() override;
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;

    bool lock() override;
    void unlock() override;
    bool keysHeld() override;
    bool grabbed() override;
    // Keeps the window that has the focus now, which is then typed into.
    bool canTypeHere() override;
    bool type(std::u16string_view text) override;
    std::chrono::steady_clock::time_point now() override;
    void pause(std::chrono::milliseconds duration) override;

    // The events that type the text on the keyboard map and in the state of this moment.
    std::optional<std::vector<KeyEvent>> keyEvents(std::u16string_view text) const;

private:
    Window focused() const;
    bool setSpareKey(KeyCode code, KeySym symbol);

    Display* display;
    TypistLock typist;
    Window focus = None;
};
