#include "command_line.h"

#include "conversions.h"
#include "texts.h"

#include <algorithm>
#include <array>

namespace command_line {
namespace {

using namespace std::chrono_literals;

constexpr std::array kOptions{
    Option{u"--jetzt", Does::Now, u"", texts::kNowHelp, 0, true},
    Option{u"--kopieren", Does::Copy, u"", texts::kCopyHelp, 0, true},
    Option{u"--tippen", Does::Type, u"", texts::kTypeHelp, 0, true},
    Option{u"--taktisch", Does::ToTactical, texts::kToTacticalOperands, texts::kToTacticalHelp, 2, true},
    Option{u"--normal", Does::ToNormal, texts::kToNormalOperands, texts::kToNormalHelp, kEveryWord},
    Option{u"--englisch", Does::English, u"", texts::kEnglishHelp},
    Option{u"--zone", Does::Zone, texts::kZoneOperands, texts::kZoneHelp},
    Option{u"--help", Does::Help, u"", texts::kHelpHelp},
    Option{u"--version", Does::Version, u"", texts::kVersionHelp},
};

// How often typing looks whether the hands have left the keys.
constexpr auto kHandsLookedAt = 10ms;

bool isMode(Does does)
{
    return does == Does::Now || does == Does::Copy || does == Does::Type || does == Does::ToTactical
        || does == Does::ToNormal;
}

bool isSetting(Does does)
{
    return does == Does::English || does == Does::Zone;
}

// The option as the help writes it, its operands apart or, for a value after "=", joined to it.
std::u16string written(const Option& option)
{
    const bool joined = option.operands.empty() || option.operands.starts_with(u'[');
    return std::u16string(option.name) + (joined ? u"" : u" ") + std::u16string(option.operands);
}

// One line a mode, each with the settings that change its text, then the answers of their own.
std::u16string synopsis()
{
    std::u16string settings;
    std::u16string answers;
    for (const Option& option : kOptions) {
        if (isSetting(option.does))
            settings += u'[' + written(option) + u"] ";
        else if (!isMode(option.does))
            answers += (answers.empty() ? u"" : u" | ") + written(option);
    }
    const std::u16string program = std::u16string(texts::kApplicationName) + u' ';
    std::u16string text;
    const auto line = [&](const std::u16string& call) {
        text += (text.empty() ? std::u16string(texts::kUsage) : std::u16string(texts::kUsage.size(), u' ')) + program
            + call + u'\n';
    };
    for (const Option& option : kOptions) {
        if (isMode(option.does))
            line((option.writesTactical ? settings : u"") + written(option));
    }
    line(answers);
    return text;
}

std::u16string usage()
{
    std::u16string text = synopsis() + std::u16string(texts::kWindowWithoutOptions) + u'\n';
    for (const Option& option : kOptions) {
        std::u16string head = u"  " + written(option);
        head.resize(std::max<std::size_t>(head.size() + 2, 29), u' ');
        text += head + std::u16string(option.help) + u'\n';
    }
    return text + std::u16string(texts::kExamples) + u'\n';
}

Outcome printed(std::u16string_view text)
{
    return Outcome{0, std::u16string(text) + u'\n', {}};
}

Outcome failed(std::u16string_view message)
{
    return Outcome{1, {}, std::u16string(message) + u'\n'};
}

// The option an argument names, with its value after "=" where it takes one.
const Option* optionOf(std::u16string_view argument)
{
    const std::u16string_view name = argument.substr(0, argument.find(u'='));
    const auto option = std::find_if(kOptions.begin(), kOptions.end(), [&](const Option& row) {
        return row.name == name && (name == argument || row.operands.starts_with(u"[="));
    });
    return option == kOptions.end() ? nullptr : &*option;
}

// The present as written; nothing where local time has no letter for it.
std::optional<std::u16string> present(const core::Writing& writing, const core::Clock& clock)
{
    return core::writeMoment(std::chrono::floor<std::chrono::seconds>(clock.now()), writing, clock);
}

Outcome copied(std::u16string_view text, Desktop& desktop)
{
    switch (desktop.copy(text)) {
    case Desktop::Copied::Yes: return Outcome{};
    case Desktop::Copied::NoClipboard: return failed(texts::kNoClipboard);
    case Desktop::Copied::NotInstalled: return failed(texts::kNotInstalled);
    }
    return failed(texts::kNoClipboard);
}

// Waits until the hands are off the keys and no program holds the keyboard, at most kWaitForHands: whether they
// are.
bool handsOff(Keyboard& keyboard)
{
    const auto deadline = keyboard.now() + kWaitForHands;
    while (keyboard.keysHeld() || keyboard.grabbed()) {
        if (keyboard.now() >= deadline)
            return false;
        keyboard.pause(kHandsLookedAt);
    }
    return true;
}

// Typed where the keyboard is free and the focus stays, one typist at a time; copied instead, and said so on the
// desktop too (a shortcut has no terminal), where not.
Outcome typed(const core::Writing& writing, const core::Clock& clock, Desktop& desktop)
{
    Keyboard* keyboard = desktop.keyboard();
    if (keyboard && !keyboard->lock())
        return Outcome{};
    const bool ready = keyboard && handsOff(*keyboard) && keyboard->canTypeHere();
    // The clock is read after the wait, just before the keys.
    const auto text = present(writing, clock);
    const bool done = ready && text && keyboard->type(*text);
    if (keyboard)
        keyboard->unlock();
    if (done)
        return Outcome{};
    Outcome outcome = !text ? failed(texts::kNoZoneLetter) : copied(*text, desktop);
    if (outcome.exitCode == 0)
        outcome.errors = *text + std::u16string(texts::kCopiedInstead) + u'\n';
    outcome.notify = true;
    return outcome;
}

}  // namespace

std::span<const Option> options()
{
    return kOptions;
}

Request readArguments(std::span<const std::u16string> arguments)
{
    if (std::none_of(arguments.begin(), arguments.end(), optionOf))
        return Request{};
    Request request{Does::Misuse, {}, {}};
    const Option* mode = nullptr;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Option* option = optionOf(arguments[i]);
        if (!option)
            return Request{Does::Misuse, {}, {}};
        if (option->does == Does::Help || option->does == Does::Version)
            return Request{option->does, {}, {}};
        if (option->does == Does::English) {
            request.writing.language = core::MonthLanguage::English;
        } else if (option->does == Does::Zone) {
            const std::u16string_view value = std::u16string_view(arguments[i]).substr(option->name.size());
            request.writing.group = true;
            request.writing.zone = value.size() == 2 ? core::zoneNamed(value[1]) : std::nullopt;
            if (!value.empty() && !request.writing.zone)
                return Request{Does::Misuse, {}, {}};
        } else if (mode) {
            return Request{Does::Misuse, {}, {}};
        } else {
            mode = option;
            while (request.operands.size() < option->words && i + 1 < arguments.size()
                   && !arguments[i + 1].starts_with(u"--"))
                request.operands.push_back(arguments[++i]);
        }
    }
    if (!mode || (mode->words == kEveryWord ? request.operands.empty() : request.operands.size() != mode->words))
        return Request{Does::Misuse, {}, {}};
    request.does = mode->does;
    return request;
}

// The month names, then the zone: "de", "en", "de:" for local time's letter, "en:Z" for a letter's zone.
std::u16string typingWord(const core::Writing& writing)
{
    std::u16string word = writing.language == core::MonthLanguage::English ? u"en" : u"de";
    if (writing.group)
        word += u':';
    if (writing.zone)
        word += writing.zone->letter;
    return word;
}

std::optional<Request> typingRequest(std::u16string_view word)
{
    Request request{Does::Type, {}, {}};
    if (!word.starts_with(u"de") && !word.starts_with(u"en"))
        return std::nullopt;
    if (word.starts_with(u"en"))
        request.writing.language = core::MonthLanguage::English;
    word.remove_prefix(2);
    request.writing.group = word.starts_with(u':');
    if (word.size() == 2 && request.writing.group)
        request.writing.zone = core::zoneNamed(word[1]);
    if (word.size() > (request.writing.group ? 2 : 0) || (word.size() == 2 && !request.writing.zone))
        return std::nullopt;
    return request;
}

int answer(const Outcome& outcome, Output& output)
{
    if (!outcome.output.empty())
        output.writeOutput(outcome.output);
    if (outcome.notify) {
        std::u16string_view message = outcome.errors;
        if (message.ends_with(u'\n'))
            message.remove_suffix(1);
        output.notify(message);
    }
    if (!outcome.errors.empty())
        output.writeErrors(outcome.errors);
    return outcome.exitCode;
}

Outcome run(const Request& request, const core::Clock& clock, Desktop& desktop)
{
    const core::Writing& writing = request.writing;
    switch (request.does) {
    case Does::Help: return Outcome{0, usage(), {}};
    case Does::Version:
        return Outcome{0, std::u16string(texts::kApplicationName) + u' ' + std::u16string(texts::kVersion) + u'\n', {}};
    case Does::Now:
    case Does::Copy: {
        const auto text = present(writing, clock);
        if (!text)
            return failed(texts::kNoZoneLetter);
        return request.does == Does::Now ? printed(*text) : copied(*text, desktop);
    }
    case Does::Type: return typed(writing, clock, desktop);
    case Does::ToTactical: {
        const auto text = core::normalToTactical(request.operands[0], request.operands[1], writing, clock);
        if (const auto* unwritten = std::get_if<core::Unwritten>(&text))
            return failed(*unwritten == core::Unwritten::NoTime ? texts::kCheckInput : texts::kNoZoneLetter);
        return printed(std::get<std::u16string>(text));
    }
    case Does::ToNormal: {
        std::u16string text = request.operands.front();
        for (std::size_t i = 1; i < request.operands.size(); ++i)
            text += u' ' + request.operands[i];
        const auto normal = core::tacticalToNormal(text, clock);
        return normal ? printed(normal->time + u' ' + normal->date) : failed(texts::kCheckInput);
    }
    default: return Outcome{2, {}, usage()};
    }
}

}  // namespace command_line
