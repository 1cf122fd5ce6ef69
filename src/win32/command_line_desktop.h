#pragma once

#include "command_line.h"
#include "keyboard.h"

// The command line's desktop on Windows: the clipboard through the window's desktop, its answer waited for
// on this thread; typing through the keyboard's input.
class Win32CommandLineDesktop final : public command_line::Desktop {
public:
    Copied copy(std::u16string_view text) override;
    command_line::Keyboard* keyboard() override { return &keys; }

private:
    win32::Keyboard keys;
};

// taktzeit.com's answer to a request, on its console or wherever its streams lead: the exit status.
int answerOnConsole(const command_line::Request& request);

// Whether taktzeit.exe answers without its window: what a shortcut starts is done without one, and without a
// console that would flash up; so is a misuse of the command line told, where a window would not say why it opened.
bool answeredWithoutWindow(const command_line::Request& request);

// taktzeit.exe's answer to what a shortcut starts, without a console: the exit status.
int answerWithoutConsole(const command_line::Request& request);
