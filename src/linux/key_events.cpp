#include "key_events.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace {

KeySym symbolOf(char16_t character)
{
    return character < 0x100 ? KeySym(character) : KeySym(0x01000000 | character);
}

struct Key {
    KeyCode code = 0;
    bool shifted = false;
};

int levelOf(const KeyType& type, unsigned modifiers)
{
    const unsigned active = modifiers & type.modifiers;
    const auto level =
        std::find_if(type.levels.begin(), type.levels.end(), [&](const auto& entry) { return entry.first == active; });
    return level == type.levels.end() ? 0 : level->second;
}

// The key that gives the character in the active group under the held modifiers, with or without Shift.
std::optional<Key> keyFor(KeySym symbol, const KeyMap& map, const KeyboardState& state)
{
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
        const auto& groups = map.keys[i];
        if (groups.empty())
            continue;
        const KeyGroup& group = groups[state.group % groups.size()];
        for (const bool shifted : {false, true}) {
            const auto level =
                static_cast<std::size_t>(levelOf(group.type, state.modifiers | (shifted ? ShiftMask : 0)));
            if (level < group.symbols.size() && group.symbols[level] == symbol)
                return Key{static_cast<KeyCode>(map.first + i), shifted};
        }
    }
    return std::nullopt;
}

// Gives the highest key without characters the character and its capital, as a letter (so that Caps Lock
// changes it as on any letter), in the one group every layout falls back to.
std::optional<KeyCode> mapSpareKey(KeySym symbol, KeyMap& map)
{
    const auto spare =
        std::find_if(map.keys.rbegin(), map.keys.rend(), [](const auto& groups) { return groups.empty(); });
    if (spare == map.keys.rend())
        return std::nullopt;
    KeySym cases[2] = {};
    XConvertCase(symbol, &cases[0], &cases[1]);
    if (cases[0] == cases[1])
        *spare = {KeyGroup{map.oneLevel, {symbol}}};
    else
        *spare = {KeyGroup{map.alphabetic, {cases[0], cases[1]}}};
    return static_cast<KeyCode>(map.first + (map.keys.rend() - spare - 1));
}

}  // namespace

std::optional<std::vector<KeyEvent>> keyEventsFor(std::u16string_view text, KeyMap map, KeyboardState state)
{
    using Kind = KeyEvent::Kind;
    std::vector<KeyEvent> events;
    std::vector<KeyCode> spareKeys;
    std::vector<Key> keys;
    for (const char16_t character : text) {
        auto key = keyFor(symbolOf(character), map, state);
        if (!key) {
            const auto spare = mapSpareKey(symbolOf(character), map);
            if (!spare)
                return std::nullopt;
            events.push_back({Kind::Map, *spare, symbolOf(character)});
            spareKeys.push_back(*spare);
            key = keyFor(symbolOf(character), map, state);
        }
        if (!key)
            return std::nullopt;
        keys.push_back(*key);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool ascii = text[i] < 0x80;
        if (!ascii)
            events.push_back({Kind::Pause, 0, NoSymbol, kInputMethodPause});
        if (keys[i].shifted)
            events.push_back({Kind::Press, map.shift});
        events.push_back({Kind::Press, keys[i].code});
        events.push_back({Kind::Release, keys[i].code});
        if (keys[i].shifted)
            events.push_back({Kind::Release, map.shift});
        if (!ascii)
            events.push_back({Kind::Pause, 0, NoSymbol, kInputMethodPause});
    }
    if (!spareKeys.empty())
        events.push_back({Kind::Pause, 0, NoSymbol, kMappingPause});
    for (const KeyCode spare : spareKeys)
        events.push_back({Kind::Map, spare});
    return events;
}
