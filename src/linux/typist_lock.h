#pragma once

// One typist at a time for a user on a display: a lock file in the user's runtime folder ($XDG_RUNTIME_DIR),
// which no other user can write to; without one, in a folder of the user's own, ${TMPDIR:-/tmp}/taktzeit-UID,
// made private. A lock that cannot be made safely is no lock: another user can never keep the user from typing.
class TypistLock {
public:
    TypistLock() = default;
    ~TypistLock();
    TypistLock(const TypistLock&) = delete;
    TypistLock& operator=(const TypistLock&) = delete;

    // False only where another typist of the same user holds it.
    bool take();
    void letGo();

private:
    int file = -1;
};
