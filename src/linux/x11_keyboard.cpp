#include "x11_keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

struct KeymapFree {
    void operator()(XkbDescPtr keymap) const { XkbFreeKeyboard(keymap, 0, True); }
};
using Keymap = std::unique_ptr<XkbDescRec, KeymapFree>;

Keymap keymapOf(Display* display)
{
    return Keymap(XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd));
}

KeyType typeOf(const XkbKeyTypeRec& type)
{
    KeyType read{type.mods.mask, {}};
    for (int i = 0; i < type.map_count; ++i) {
        if (type.map[i].active)
            read.levels.emplace_back(type.map[i].mods.mask, type.map[i].level);
    }
    return read;
}

// The server's map as typing reads it.
KeyMap keyMapOf(Display* display, XkbDescPtr keymap)
{
    KeyMap map{keymap->min_key_code,
               {},
               typeOf(keymap->map->types[XkbAlphabeticIndex]),
               typeOf(keymap->map->types[XkbOneLevelIndex]),
               XKeysymToKeycode(display, XK_Shift_L)};
    for (int code = keymap->min_key_code; code <= keymap->max_key_code; ++code) {
        auto& groups = map.keys.emplace_back();
        for (int group = 0; group < XkbKeyNumGroups(keymap, code); ++group) {
            KeyGroup& read = groups.emplace_back(KeyGroup{typeOf(*XkbKeyKeyType(keymap, code, group)), {}});
            for (int level = 0; level < XkbKeyGroupWidth(keymap, code, group); ++level)
                read.symbols.push_back(XkbKeySymEntry(keymap, code, level, group));
        }
    }
    return map;
}

// Whether an X request that may be refused is in a check, and whether it was refused.
bool inCheck = false;
bool refused = false;

// An error that a check waits for is noted; any other is told and let pass (Xlib's own handler would end the
// program, having typed nothing and copied nothing).
int onError(Display* display, XErrorEvent* error)
{
    if (inCheck) {
        refused = true;
        return 0;
    }
    char text[128] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "taktzeit-keyboard: X: %s (request %d.%d)\n", text, error->request_code, error->minor_code);
    return 0;
}

// Whether the requests were made and the server refused none of them.
template <class Requests>
bool succeeds(Display* display, Requests requests)
{
    XSync(display, False);
    inCheck = true;
    refused = false;
    const bool made = requests();
    XSync(display, False);
    inCheck = false;
    return made && !refused;
}

}  // namespace

X11Keyboard::X11Keyboard(Display* display)
    : display(display)
{
    XSetErrorHandler(onError);
}

std::chrono::steady_clock::time_point X11Keyboard::now()
{
    return std::chrono::steady_clock::now();
}

void X11Keyboard::pause(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

X11Keyboard::~X11Keyboard()
{
    XCloseDisplay(display);
}

bool X11Keyboard::lock()
{
    return typist.take();
}

void X11Keyboard::unlock()
{
    typist.letGo();
}

bool X11Keyboard::keysHeld()
{
    char keys[32]{};
    XQueryKeymap(display, keys);
    return std::any_of(std::begin(keys), std::end(keys), [](char bits) { return bits != 0; });
}

// Whether another program holds the keyboard (an open menu, the desktop's overview): then no grab is given.
bool X11Keyboard::grabbed()
{
    const int answer =
        XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (answer == GrabSuccess)
        XUngrabKeyboard(display, CurrentTime);
    XSync(display, False);
    return answer != GrabSuccess;
}

Window X11Keyboard::focused() const
{
    Window window = None;
    int revert = 0;
    XGetInputFocus(display, &window, &revert);
    return window;
}

// In a Wayland session XTEST reaches X programs only: the focus must lie in a window that the window manager
// manages (WM_STATE), not in the stand-in X focus of a Wayland program.
bool X11Keyboard::canTypeHere()
{
    focus = focused();
    Window window = focus;
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (window == None || !wayland || !*wayland)
        return window != None;
    const Atom state = XInternAtom(display, "WM_STATE", True);
    while (state != None && window != None && window != PointerRoot) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display, window, state, 0, 1, False, AnyPropertyType, &type, &format, &items, &after, &data);
        if (data)
            XFree(data);
        if (type != None)
            return true;
        Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        window = parent == root ? None : parent;
    }
    return false;
}

std::optional<std::vector<KeyEvent>> X11Keyboard::keyEvents(std::u16string_view text) const
{
    const Keymap keymap = keymapOf(display);
    XkbStateRec state{};
    if (!keymap || XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return std::nullopt;
    return keyEventsFor(text, keyMapOf(display, keymap.get()),
                        KeyboardState{state.group, static_cast<unsigned>(state.locked_mods | state.latched_mods)});
}

// Gives the key the character and its capital in one group that every layout falls back to, as a letter of
// the Latin alphabet type (so that Caps Lock changes it as on any letter), or no characters at all again.
// XWayland refuses XKB's change (BadValue) but takes the core protocol's, from which it makes the same.
bool X11Keyboard::setSpareKey(KeyCode code, KeySym symbol)
{
    KeySym cases[2] = {};
    XConvertCase(symbol, &cases[0], &cases[1]);
    const int width = symbol == NoSymbol ? 0 : cases[0] == cases[1] ? 1 : 2;
    const auto throughXkb = [&] {
        const Keymap keymap = keymapOf(display);
        XkbMapChangesRec changes{};
        int types[XkbNumKbdGroups] = {width == 2 ? XkbAlphabeticIndex : XkbOneLevelIndex};
        if (!keymap
            || XkbChangeTypesOfKey(keymap.get(), code, width ? 1 : 0, XkbGroup1Mask, types, &changes) != Success)
            return false;
        KeySym* symbols = XkbResizeKeySyms(keymap.get(), code, width);
        if (width && !symbols)
            return false;
        std::copy(cases, cases + width, symbols);
        changes.changed |= XkbKeySymsMask;
        changes.first_key_sym = code;
        changes.num_key_syms = 1;
        return XkbChangeMap(display, keymap.get(), &changes) == True;
    };
    // XChangeKeyboardMapping answers 0 whatever becomes of the request; only an error tells.
    const auto throughCoreProtocol = [&] { return XChangeKeyboardMapping(display, code, 2, cases, 1), true; };
    return succeeds(display, throughXkb) || succeeds(display, throughCoreProtocol);
}

// Each character is typed only while the window typed into has the focus; a spare key is given back whatever
// became of the typing.
bool X11Keyboard::type(std::u16string_view text)
{
    const auto events = keyEvents(text);
    bool typing = events.has_value();
    int down = 0;
    for (const KeyEvent& event : events.value_or(std::vector<KeyEvent>{})) {
        switch (event.kind) {
        case KeyEvent::Kind::Map:
            if (event.symbol == NoSymbol)
                setSpareKey(event.code, NoSymbol);
            else
                typing = typing && setSpareKey(event.code, event.symbol);
            break;
        case KeyEvent::Kind::Press:
            typing = typing && (down > 0 || focused() == focus);
            if (typing) {
                XTestFakeKeyEvent(display, event.code, True, CurrentTime);
                ++down;
            }
            break;
        case KeyEvent::Kind::Release:
            if (typing) {
                XTestFakeKeyEvent(display, event.code, False, CurrentTime);
                if (--down == 0)
                    XSync(display, False);
            }
            break;
        case KeyEvent::Kind::Pause:
            if (typing) {
                XSync(display, False);
                std::this_thread::sleep_for(event.pause);
            }
            break;
        }
    }
    return typing;
}
