#include "command_line_desktop.h"

#include "console_output.h"
#include "win32_clock.h"
#include "win32_desktop.h"

#include <chrono>
#include <system_error>

namespace {

int answered(const command_line::Request& request, command_line::Output& output)
{
    Win32CommandLineDesktop desktop;
    return command_line::answer(command_line::run(request, Win32Clock(), desktop), output);
}

}  // namespace

Win32CommandLineDesktop::Copied Win32CommandLineDesktop::copy(std::u16string_view text)
try {
    Win32Desktop desktop;
    std::optional<form::ClipboardAnswer> answer;
    desktop.copy(text, [&](form::ClipboardAnswer given) { answer = given; });
    // The copy gives up at the clipboard's deadline; an owner that hangs may keep it from saying so.
    const auto deadline = std::chrono::steady_clock::now() + 2 * form::kClipboardDeadline;
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    return answer == form::ClipboardAnswer::Done ? Copied::Yes : Copied::NoClipboard;
} catch (const std::system_error&) {
    return Copied::NoClipboard;
}

int answerOnConsole(const command_line::Request& request)
{
    ConsoleOutput output;
    return answered(request, output);
}

bool answeredWithoutWindow(const command_line::Request& request)
{
    using command_line::Does;
    return request.does == Does::Copy || request.does == Does::Type || request.does == Does::Misuse;
}

int answerWithoutConsole(const command_line::Request& request)
{
    WindowlessOutput output;
    return answered(request, output);
}
