#include "form.h"

#include "clock_text.h"
#include "conversions.h"
#include "tactical_time.h"
#include "texts.h"

#include <algorithm>
#include <initializer_list>

namespace form {
namespace {

// How long after the full second a status refresh lands: enough for the timer never to fire before it.
constexpr int kTickDelayMs = 2;

}  // namespace

Form::Form(View& view, const core::Clock& clock, Desktop& desktop)
    : view(view),
      clock(clock),
      desktop(desktop)
{
}

void Form::load()
{
    for (const ControlLayout& row : kControls) {
        if (row.typingLimit)
            view.setLimit(row.control, row.typingLimit);
    }
    refreshStatus();
}

void Form::tick()
{
    refreshStatus();
}

std::u16string Form::currentTacticalTime() const
{
    return *core::writeMoment(std::chrono::floor<std::chrono::seconds>(clock.now()), {}, clock);
}

// Shows the time, date and tactical time of one clock reading and schedules the next refresh just after the
// next full second.
void Form::refreshStatus()
{
    const core::Instant instant = clock.now();
    const core::Moment now = clock.localMoment(instant);
    // A tick that lands before the full second it waited for would show the same second twice.
    if (const auto second = std::chrono::floor<std::chrono::seconds>(instant); lastShown != second) {
        view.setPanelText(StatusPanel::Time, core::formatClockTime(now.time).append(texts::kClockSuffix));
        view.setPanelText(StatusPanel::Date, core::formatDate(now.date));
        view.setPanelText(StatusPanel::Tactical, *core::writeMoment(second, {}, clock));
        lastShown = second;
    }
    view.scheduleTick(std::chrono::milliseconds(1000 - now.millisecond + kTickDelayMs));
}

void Form::windowStateChanged(bool minimized)
{
    view.setCaption(minimized ? currentTacticalTime() : std::u16string(texts::kTitle));
}

void Form::click(Control control)
{
    switch (control) {
    case Control::NowButton: fillWithNow(); break;
    case Control::ToTacticalButton: convertToTactical(); break;
    case Control::CopyButton: copyResult(); break;
    case Control::ClearToTacticalButton:
        clear({Control::TimeInput, Control::DateInput, Control::TacticalResult});
        break;
    case Control::ToNormalButton: convertToNormal(); break;
    case Control::ClearToNormalButton: clear({Control::TacticalInput, Control::TimeResult, Control::DateResult}); break;
    case Control::PasteButton: pasteTactical(); break;
    case Control::WebLink: openWebPage(); break;
    default: break;
    }
}

void Form::convertToTactical()
{
    const auto result = core::normalToTactical(view.text(Control::TimeInput), view.text(Control::DateInput),
                                               view.monthLanguage(), clock.localNow().date.year());
    if (!result) {
        view.showMessage(texts::kCheckInput, MessageIcon::Critical);
        return;
    }
    view.setText(Control::TacticalResult, *result);
    view.enableCopy();
}

void Form::convertToNormal()
{
    const auto result = core::tacticalToNormal(view.text(Control::TacticalInput), clock);
    if (!result) {
        view.showMessage(texts::kCheckInput, MessageIcon::Critical);
        return;
    }
    view.setText(Control::TimeResult, result->time);
    view.setText(Control::DateResult, result->date);
}

void Form::fillWithNow()
{
    const core::Instant instant = clock.now();
    const core::Moment now = clock.localMoment(instant);
    view.setText(Control::TimeInput, core::formatClockTime(now.time));
    view.setText(Control::DateInput, core::formatDate(now.date));
    view.setText(Control::TacticalResult,
                 *core::writeMoment(std::chrono::floor<std::chrono::seconds>(instant), {}, clock));
    view.enableCopy();
}

void Form::copyResult()
{
    // An empty result would only wipe out what the user had copied elsewhere.
    const std::u16string result = view.text(Control::TacticalResult);
    if (result.empty())
        return;
    // The result stays in its field, so the user can copy it again once the clipboard is free.
    desktop.copy(result, [this](ClipboardAnswer answer) {
        if (answer != ClipboardAnswer::Done)
            view.showMessage(answer == ClipboardAnswer::Refused ? texts::kCopyRefused : texts::kClipboardSilent,
                             MessageIcon::Information);
    });
}

void Form::pasteTactical()
{
    requestPaste(PasteSource::Clipboard, [this](std::u16string_view text) { setTacticalInput(text); });
}

// An answer that comes after the user typed or went on would change the text under the user's hands.
void Form::pasteInto(Control field, PasteSource source)
{
    if (layoutOf(field).settings & kReadOnly)
        return;
    requestPaste(source, [this, field, before = view.text(field)](std::u16string_view text) {
        if (view.focused() == field && view.text(field) == before)
            view.insertText(field, text);
    });
}

// The clipboard answers later; a second paste while it has not answered asks nothing more.
void Form::requestPaste(PasteSource source, std::function<void(std::u16string_view text)> take)
{
    if (pasteUnanswered)
        return;
    pasteUnanswered = true;
    desktop.requestPaste(source, [this, take](ClipboardAnswer answer, std::u16string_view text) {
        pasteUnanswered = false;
        switch (answer) {
        case ClipboardAnswer::Done: take(text); break;
        case ClipboardAnswer::Silent: view.showMessage(texts::kClipboardSilent, MessageIcon::Information); break;
        case ClipboardAnswer::Refused: view.showMessage(texts::kPasteRefused, MessageIcon::Information); break;
        }
    });
}

void Form::setTacticalInput(std::u16string_view text)
{
    limitTacticalInput(text.size());
    view.setText(Control::TacticalInput, text);
}

void Form::tacticalInputChanged()
{
    limitTacticalInput(view.text(Control::TacticalInput).size());
}

// Typing and pasting into the tactical input stop at its form's length, but a longer text the paste
// button brought stays whole and can still be shortened.
void Form::limitTacticalInput(std::size_t length)
{
    view.setLimit(Control::TacticalInput, std::max(layoutOf(Control::TacticalInput).typingLimit, length));
}

void Form::clear(std::initializer_list<Control> fields)
{
    for (Control field : fields)
        field == Control::TacticalInput ? setTacticalInput({}) : view.setText(field, {});
}

void Form::openWebPage()
{
    if (!desktop.openWebAddress(std::u16string(texts::kWebScheme).append(texts::kWebAddress)))
        view.showMessage(texts::kNoBrowser, MessageIcon::Information);
}

}  // namespace form
