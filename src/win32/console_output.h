#pragma once

#include "balloon.h"
#include "command_line.h"

// taktzeit.com's answer: to a console as Unicode, which shows umlauts whatever its code page; into a file or a
// pipe as UTF-8. What the desktop is told goes to a notification balloon.
class ConsoleOutput final : public command_line::Output {
public:
    void writeOutput(std::u16string_view text) override;
    void writeErrors(std::u16string_view text) override;
    void notify(std::u16string_view message) override;
};

// taktzeit.exe's answer to what a shortcut starts, with no console: nothing is printed; what went wrong is shown
// in a message box, unless a balloon said it already.
class WindowlessOutput final : public command_line::Output {
public:
    // Where it says things: a balloon and a message box, which a test stands in for.
    using Say = void (*)(std::u16string_view text);
    explicit WindowlessOutput(Say balloon = win32::notifyOnDesktop, Say box = messageBox)
        : balloon(balloon),
          box(box)
    {
    }

    void writeOutput(std::u16string_view) override {}
    void writeErrors(std::u16string_view text) override;
    void notify(std::u16string_view message) override;

private:
    static void messageBox(std::u16string_view text);

    const Say balloon, box;
    bool notified = false;
};
