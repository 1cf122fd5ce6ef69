#include "keyboard.h"

#include "handles.h"

#include <aclapi.h>

#include <utility>
#include <vector>

namespace win32 {
namespace {

// What the process's token says of the class asked for, or nothing where it cannot be read.
std::vector<BYTE> tokenInformation(HANDLE process, TOKEN_INFORMATION_CLASS wanted)
{
    static const auto openToken = systemFunction<decltype(OpenProcessToken)>(L"advapi32.dll", "OpenProcessToken");
    static const auto information =
        systemFunction<decltype(GetTokenInformation)>(L"advapi32.dll", "GetTokenInformation");
    HANDLE token = nullptr;
    if (!openToken || !information || !openToken(process, TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    information(token, wanted, nullptr, 0, &size);
    std::vector<BYTE> answer(size);
    if (!size || !information(token, wanted, answer.data(), size, &size))
        answer.clear();
    CloseHandle(token);
    return answer;
}

// The mandatory integrity level of a process (low, medium, high, system), or 0 where it cannot be read.
DWORD integrityOf(HANDLE process)
{
    static const auto count =
        systemFunction<decltype(GetSidSubAuthorityCount)>(L"advapi32.dll", "GetSidSubAuthorityCount");
    static const auto authority = systemFunction<decltype(GetSidSubAuthority)>(L"advapi32.dll", "GetSidSubAuthority");
    const std::vector<BYTE> label = tokenInformation(process, TokenIntegrityLevel);
    if (label.empty() || !count || !authority)
        return 0;
    const PSID sid = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(label.data())->Label.Sid;
    return *authority(sid, *count(sid) - 1u);
}

// Whether the kernel object has the owner this process gives what it makes (its user, or for an elevated
// administrator the administrators): another user of the session may make the mutex first, open to everyone,
// which must not keep this user from typing. Windows gives every object an owner; Wine gives none, and there is
// no other user.
bool ownedByThisUser(HANDLE object)
{
    static const auto securityInfo = systemFunction<decltype(GetSecurityInfo)>(L"advapi32.dll", "GetSecurityInfo");
    static const auto equalSid = systemFunction<decltype(EqualSid)>(L"advapi32.dll", "EqualSid");
    const std::vector<BYTE> owns = tokenInformation(GetCurrentProcess(), TokenOwner);
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (owns.empty() || !securityInfo || !equalSid
        || securityInfo(object, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        &descriptor)
            != ERROR_SUCCESS)
        return false;
    const bool same = !owner || equalSid(owner, reinterpret_cast<const TOKEN_OWNER*>(owns.data())->Owner);
    LocalFree(descriptor);
    return same;
}

// The integrity level of the window's process, or none where the process cannot even be asked.
std::optional<DWORD> windowIntegrity(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return std::nullopt;
    const DWORD theirs = integrityOf(process);
    CloseHandle(process);
    return theirs;
}

// An open menu holds the keyboard, as a moved or sized window does.
bool menuOpen(HWND window)
{
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    return window && GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread)
        && (thread.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE | GUI_INMOVESIZE));
}

// The key events that type the text, each character pressed and let go.
std::vector<INPUT> keyEventsFor(std::u16string_view text)
{
    std::vector<INPUT> keys;
    for (const char16_t character : text) {
        for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT key{};
            key.type = INPUT_KEYBOARD;
            key.ki.wScan = character;
            key.ki.dwFlags = KEYEVENTF_UNICODE | up;
            keys.push_back(key);
        }
    }
    return keys;
}

}  // namespace

// A level that cannot be read (0) counts as the lowest.
bool inputReaches(std::optional<DWORD> theirs, DWORD ours)
{
    return theirs && *theirs <= ours;
}

Keyboard::~Keyboard()
{
    unlock();
}

// The user's lock: a second start while one types (a double press) ends without typing. A mutex of the session
// that cannot be opened (another user's, closed to this one) or that another user made is no lock.
bool Keyboard::lock()
{
    mutex = CreateMutexW(nullptr, FALSE, L"Local\\taktzeit-tippen");
    if (!mutex || GetLastError() != ERROR_ALREADY_EXISTS || !ownedByThisUser(mutex))
        return true;
    unlock();
    return false;
}

void Keyboard::unlock()
{
    if (mutex)
        CloseHandle(std::exchange(mutex, nullptr));
}

bool Keyboard::keysHeld()
{
    for (int key = 0x08; key <= 0xFE; ++key) {
        if (input.keyState(key) & 0x8000)
            return true;
    }
    return false;
}

bool Keyboard::grabbed()
{
    return menuOpen(GetForegroundWindow());
}

// Not where the window in front belongs to a program of higher rights, which Windows' input would not reach
// without saying so.
bool Keyboard::canTypeHere()
{
    foreground = GetForegroundWindow();
    return foreground && inputReaches(windowIntegrity(foreground), integrityOf(GetCurrentProcess()));
}

bool Keyboard::type(std::u16string_view text)
{
    std::vector<INPUT> keys = keyEventsFor(text);
    return GetForegroundWindow() == foreground
        && input.send(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT)) == keys.size();
}

std::chrono::steady_clock::time_point Keyboard::now()
{
    return std::chrono::steady_clock::now();
}

void Keyboard::pause(std::chrono::milliseconds duration)
{
    Sleep(static_cast<DWORD>(duration.count()));
}

}  // namespace win32
