#pragma once

#include "command_line.h"
#include "typist_lock.h"

#include <X11/Xlib.h>

#include <map>
#include <optional>
#include <string_view>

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

private:
    struct Key {
        KeyCode code = 0;
        bool shifted = false;
    };

    Window focused() const;
    // The key that gives the character in the active layout under the locked modifiers, if any.
    std::optional<Key> keyFor(KeySym symbol) const;
    std::optional<Key> spareKeyFor(KeySym symbol);
    bool setSpareKey(KeyCode code, KeySym symbol);
    void press(const Key& key) const;

    Display* display;
    TypistLock typist;
    Window focus = None;
    std::map<KeySym, KeyCode> spareKeys;
};
