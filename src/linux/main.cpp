// taktzeit: the command line, which loads no toolkit, and for everything else the window, a program of its own.
#include "c_library_clock.h"
#include "command_line.h"
#include "helper_programs.h"
#include "linux_desktop.h"
#include "standard_streams.h"
#include "text.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(core::fromUtf8(argv[i]));
    const command_line::Request request = command_line::readArguments(arguments);
    if (request.does == command_line::Does::Window) {
        // Under this program's name, by which the desktop knows the window (WM_CLASS taktzeit).
        const std::string window = helperProgram("taktzeit-window");
        if (window.empty())
            errno = ENOENT;
        else
            execv(window.c_str(), argv);
        std::perror("taktzeit-window");
        return 1;
    }
    // Typing loads X11, which this program does not: a program of its own types. Without it, the time is copied.
    if (request.does == command_line::Does::Type) {
        if (const std::string keyboard = helperProgram("taktzeit-keyboard"); !keyboard.empty()) {
            std::string word = core::toUtf8(command_line::typingWord(request.writing));
            char* typing[] = {argv[0], word.data(), nullptr};
            execv(keyboard.c_str(), typing);
        }
    }
    LinuxDesktop desktop;
    StandardStreams streams;
    return command_line::answer(command_line::run(request, core::CLibraryClock(), desktop), streams);
}
