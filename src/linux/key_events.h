#pragma once

#include <X11/X.h>

#include <chrono>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// What typing a text on an X keyboard takes, worked out from the keyboard map alone, so that the rules can be
// tested without a display; the keyboard of the X server only sends what this gives.

// How a key chooses its level: the modifiers it looks at, and the level each set of them gives (none: level 0).
struct KeyType {
    unsigned modifiers = 0;
    std::vector<std::pair<unsigned, int>> levels;
};

struct KeyGroup {
    KeyType type;
    std::vector<KeySym> symbols;  // by level
};

// The keyboard map: each key's groups, none on a key that gives no character (a spare key); and the types that
// a spare key is given, one letter and its capital, or a single character.
struct KeyMap {
    KeyCode first = 8;
    std::vector<std::vector<KeyGroup>> keys;  // from the key code `first` on
    KeyType alphabetic, oneLevel;
    KeyCode shift = 0;
};

// The active layout's group, and the modifiers locked or latched (Caps Lock, Num Lock).
struct KeyboardState {
    unsigned group = 0;
    unsigned modifiers = 0;
};

struct KeyEvent {
    enum class Kind { Map, Press, Release, Pause };
    Kind kind;
    KeyCode code = 0;
    KeySym symbol = NoSymbol;  // what Map gives the key, and its capital; NoSymbol gives it back
    std::chrono::milliseconds pause{};

    bool operator==(const KeyEvent&) const = default;
};

// Input methods (IBus) may put a quickly typed non-ASCII character after the next one.
inline constexpr std::chrono::milliseconds kInputMethodPause{20};
// Time for the window's toolkit to take the keys before a spare key is given back: Xlib reads a changed map
// only when it looks a key up.
inline constexpr std::chrono::milliseconds kMappingPause{250};

// The events that type the text under the state: first a spare key mapped for each character that the map does
// not have (a program that reads the map only at the first key then reads it whole), then each character pressed
// and released, with Shift where its level needs it, a non-ASCII one between pauses; last, after a pause, each
// spare key given back. Nothing where a character finds no key.
std::optional<std::vector<KeyEvent>> keyEventsFor(std::u16string_view text, KeyMap map, KeyboardState state);
