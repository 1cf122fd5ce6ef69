#pragma once

#include "clock.h"
#include "conversions.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The program's answers on the command line, for scripts, shortcuts and terminals: the same conversions as
// the window, printed, with no window and no display.
namespace command_line {

// What an option does: a mode (what is answered, one at a time), a setting of the mode, or an answer of its
// own. What the arguments as a whole ask for may also be the window (none of the program's options) or the
// usage (a misuse).
enum class Does { Now, Copy, Type, ToTactical, ToNormal, Zone, English, Help, Version, Window, Misuse };

// The words that follow --normal: every one up to the next option.
inline constexpr std::size_t kEveryWord = static_cast<std::size_t>(-1);

// One option of the command line: its name, what follows it, and its line of the help.
struct Option {
    std::u16string_view name;
    Does does;
    std::u16string_view operands;  // as the help shows them; "[=...]" is a value joined to the name by "="
    std::u16string_view help;
    std::size_t words = 0;        // how many words follow it, or kEveryWord
    bool writesTactical = false;  // a mode whose text --englisch and --zone change
};

// Every option, in the order of the help; the help, the parser, the manual page and the completion follow it.
std::span<const Option> options();

// What the arguments ask for, read once; each program's main decides from it what to become.
struct Request {
    Does does = Does::Window;
    core::Writing writing;
    std::vector<std::u16string> operands;
};

Request readArguments(std::span<const std::u16string> arguments);

// A request to type, as one word for the program that types (and back): it carries what was read, so that
// the arguments are read once.
std::u16string typingWord(const core::Writing& writing);
std::optional<Request> typingRequest(std::u16string_view word);

struct Outcome {
    int exitCode = 0;
    std::u16string output;  // for standard output
    std::u16string errors;  // for standard error
    bool notify = false;    // the errors are said on the desktop too: a shortcut that types has no terminal
};

// Where an answer leaves the program: its standard streams and the desktop's notifications.
class Output {
public:
    virtual ~Output() = default;
    virtual void writeOutput(std::u16string_view text) = 0;
    virtual void writeErrors(std::u16string_view text) = 0;
    virtual void notify(std::u16string_view message) = 0;
};

// Writes the outcome where it goes; its exit status.
int answer(const Outcome& outcome, Output& output);

// What typing needs of a platform: its answers and its keys. When to type is the command line's rule.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    // One typist at a time: takes the lock, or false where another holds it.
    virtual bool lock() = 0;
    virtual void unlock() = 0;
    // Whether a key is down.
    virtual bool keysHeld() = 0;
    // Whether a program holds the keyboard (a grab, an open menu).
    virtual bool grabbed() = 0;
    // Whether the window in front can be typed into; it is the one typed into.
    virtual bool canTypeHere() = 0;
    // Types the text into that window: false, having stopped, where another came in front.
    virtual bool type(std::u16string_view text) = 0;
    // A monotonic clock and a pause on it, so that a test can let time pass without waiting for it.
    virtual std::chrono::steady_clock::time_point now() = 0;
    virtual void pause(std::chrono::milliseconds duration) = 0;
};

// How long typing waits for the hands to leave the keys of the shortcut and for a grab to end.
inline constexpr std::chrono::seconds kWaitForHands{2};

// What the actions that reach beyond the terminal need of the desktop; each platform gives its own.
class Desktop {
public:
    virtual ~Desktop() = default;
    enum class Copied { Yes, NoClipboard, NotInstalled };
    // Puts the text on the clipboard, where it stays once the program has ended: whether the clipboard holds it,
    // or why not (no clipboard to reach, or a part of taktzeit missing that reaches it).
    virtual Copied copy(std::u16string_view text) = 0;
    // The keyboard to type with, or none where this program cannot type: then the time is copied instead.
    virtual Keyboard* keyboard() { return nullptr; }
};

// What the program answers to a request other than the window: a misuse is answered with the usage and 2.
Outcome run(const Request& request, const core::Clock& clock, Desktop& desktop);

}  // namespace command_line
