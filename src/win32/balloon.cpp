#include "balloon.h"

#include "handles.h"
#include "texts.h"
#include "wide_text.h"

#include <chrono>

namespace win32 {
namespace {

constexpr UINT kIconMessage = WM_APP + 1;

// The icon's messages: the balloon's end, however it came, ends the wait for it.
LRESULT CALLBACK balloonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const UINT event = LOWORD(lParam);
    if (message == kIconMessage
        && (event == NIN_BALLOONTIMEOUT || event == NIN_BALLOONUSERCLICK || event == NIN_BALLOONHIDE)) {
        if (auto* shown = reinterpret_cast<bool*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
            *shown = false;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void notifyOnDesktop(std::u16string_view text)
{
    static const auto shell = systemFunction<decltype(Shell_NotifyIconW)>(L"shell32.dll", "Shell_NotifyIconW");
    notifyOnDesktop(text, shell);
}

void notifyOnDesktop(std::u16string_view text, NotifyIcon notifyIcon)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = balloonProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"taktzeit balloon";
    RegisterClassW(&windowClass);
    bool shown = true;
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        windowClass.hInstance, nullptr);
    if (window)
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&shown));
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof(icon);
    icon.hWnd = window;
    icon.uID = 1;
    icon.uFlags = NIF_ICON | NIF_TIP | NIF_INFO | NIF_MESSAGE;
    icon.uCallbackMessage = kIconMessage;
    icon.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    const std::wstring title = wide(texts::kTitle), message = wide(text);
    title.copy(icon.szTip, std::size(icon.szTip) - 1);
    title.copy(icon.szInfoTitle, std::size(icon.szInfoTitle) - 1);
    message.copy(icon.szInfo, std::size(icon.szInfo) - 1);
    icon.dwInfoFlags = NIIF_INFO;
    if (!window || !notifyIcon || !notifyIcon(NIM_ADD, &icon)) {
        MessageBoxW(nullptr, message.c_str(), title.c_str(), MB_OK | MB_ICONINFORMATION);
    } else {
        // The balloon lasts while its icon does: until it times out, is clicked or closed, at most ten seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{10};
        while (shown && std::chrono::steady_clock::now() < deadline) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            MSG got{};
            while (PeekMessageW(&got, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&got);
        }
        notifyIcon(NIM_DELETE, &icon);
    }
    if (window)
        DestroyWindow(window);
}

}  // namespace win32
