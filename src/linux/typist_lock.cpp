#include "typist_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A folder that only this user can write to: its own, no link, and no one else's rights.
bool isPrivate(const std::string& folder)
{
    struct stat status {};
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid()
        && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The user's runtime folder, else a private folder of the user's own in the temporary folder; none where another
// user made that first.
std::string lockFolder()
{
    if (const std::string runtime = variable("XDG_RUNTIME_DIR"); !runtime.empty() && isPrivate(runtime))
        return runtime;
    const std::string temporary = variable("TMPDIR").empty() ? "/tmp" : variable("TMPDIR");
    const std::string own = temporary + "/taktzeit-" + std::to_string(getuid());
    if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivate(own) ? own : std::string();
}

}  // namespace

TypistLock::~TypistLock()
{
    letGo();
}

bool TypistLock::take()
{
    const std::string folder = lockFolder();
    if (folder.empty())
        return true;
    std::string display = variable("DISPLAY");
    std::replace(display.begin(), display.end(), '/', '_');
    const std::string path = folder + "/taktzeit-tippen-" + display + ".lock";
    file = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0 || flock(file, LOCK_EX | LOCK_NB) == 0)
        return true;
    const bool held = errno == EWOULDBLOCK;
    letGo();
    return !held;
}

void TypistLock::letGo()
{
    if (file >= 0)
        close(std::exchange(file, -1));
}
