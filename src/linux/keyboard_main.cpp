// taktzeit-keyboard: taktzeit --tippen, which taktzeit hands over to this program with what it read, so that
// only this program loads X11 and D-Bus. It types through XTEST, or copies and says so on the desktop.
#include "c_library_clock.h"
#include "command_line.h"
#include "desktop_notification.h"
#include "linux_desktop.h"
#include "standard_streams.h"
#include "text.h"
#include "x11_keyboard.h"

#include <memory>

namespace {

// The clipboard through taktzeit-clipboard, as the command line's; the keyboard through XTEST where there is a
// display to type on.
class TypingDesktop final : public command_line::Desktop {
public:
    Copied copy(std::u16string_view text) override { return clipboard.copy(text); }
    command_line::Keyboard* keyboard() override { return x11.get(); }

private:
    LinuxDesktop clipboard;
    const std::unique_ptr<X11Keyboard> x11 = [] {
        Display* display = XOpenDisplay(nullptr);
        return display ? std::make_unique<X11Keyboard>(display) : nullptr;
    }();
};

}  // namespace

int main(int argc, char* argv[])
{
    const auto request = argc == 2 ? command_line::typingRequest(core::fromUtf8(argv[1])) : std::nullopt;
    if (!request)
        return 2;
    TypingDesktop desktop;
    StandardStreams streams(notifyOnDesktop);
    return command_line::answer(command_line::run(*request, core::CLibraryClock(), desktop), streams);
}
