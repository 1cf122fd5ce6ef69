#pragma once

#include "desktop.h"
#include "services.h"

#include <memory>

// The real clipboard, message boxes and browser of the desktop the program runs on.

// Reads through Qt, which waits for the clipboard's owner (on Wayland at most about a second); X11Clipboard
// reads without waiting.
class SystemClipboard : public Clipboard {
public:
    void requestText(form::PasteSource source) override;
    void setText(const QString& text) override;
};

// The clipboard of the platform the program runs on: on X11 one that never blocks the window.
std::unique_ptr<Clipboard> makeSystemClipboard();

// The text cut to form::kClipboardTextLimit characters, never inside a surrogate pair.
QString boundedClipboardText(QString text);

// The desktop the form works on, through Qt; made once the application object exists.
class SystemDesktop final : public form::Desktop {
public:
    SystemDesktop();

    void copy(std::u16string_view text, form::CopyAnswer answer) override;
    void requestPaste(form::PasteSource source, form::PasteAnswer answer) override;
    bool openWebAddress(std::u16string_view address) override;

private:
    void answerPaste(form::ClipboardAnswer answer, std::u16string text);

    const std::unique_ptr<Clipboard> clipboard;
    form::PasteAnswer pendingPaste;
};

class SystemMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget* owner, const QString& title, const QString& text, form::MessageIcon icon) override;
};
