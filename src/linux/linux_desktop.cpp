#include "linux_desktop.h"

#include "helper_programs.h"
#include "text.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

// Without an X or Wayland display there is no clipboard to reach.
LinuxDesktop::Copied LinuxDesktop::copy(std::u16string_view text)
{
    const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY"))
        return Copied::NoClipboard;
    const std::string program = helperProgram("taktzeit-clipboard");
    if (program.empty())
        return Copied::NotInstalled;
    std::string bytes = core::toUtf8(text);
    char name[] = "taktzeit-clipboard";
    char* arguments[] = {name, bytes.data(), nullptr};
    pid_t helper = 0;
    if (posix_spawn(&helper, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return Copied::NoClipboard;
    int status = 0;
    pid_t waited = 0;
    do
        waited = waitpid(helper, &status, 0);
    while (waited < 0 && errno == EINTR);
    return waited == helper && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Copied::Yes : Copied::NoClipboard;
}
