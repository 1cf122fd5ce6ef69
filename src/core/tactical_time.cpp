#include "tactical_time.h"

#include "clock_text.h"
#include "date_reader.h"
#include "text.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

std::u16string_view skipSpaces(std::u16string_view text)
{
    while (!text.empty() && text.front() == u' ')
        text.remove_prefix(1);
    return text;
}

// A is UTC+1 and M UTC+12, N is UTC-1 and Y UTC-12, Z is UTC; J, local time, has no offset.
constexpr std::array<Zone, 26> kZones{{
    {u'A', 1},  {u'B', 2},  {u'C', 3},  {u'D', 4},  {u'E', 5},   {u'F', 6},   {u'G', 7},   {u'H', 8},  {u'I', 9},
    {u'J', {}}, {u'K', 10}, {u'L', 11}, {u'M', 12}, {u'N', -1},  {u'O', -2},  {u'P', -3},  {u'Q', -4}, {u'R', -5},
    {u'S', -6}, {u'T', -7}, {u'U', -8}, {u'V', -9}, {u'W', -10}, {u'X', -11}, {u'Y', -12}, {u'Z', 0},
}};

struct MonthAndYear {
    int month;
    std::chrono::year year;
    std::size_t yearDigits;
};

// The month name and the year that end the text, with spaces between them.
std::optional<MonthAndYear> readMonthAndYear(std::u16string_view text)
{
    const auto month = monthFromName(text.substr(0, 3));
    const std::u16string_view digits = skipSpaces(cut(text, 3));
    const auto year = readYear(digits);
    if (!month || !year)
        return std::nullopt;
    return MonthAndYear{*month, *year, digits.size()};
}

}  // namespace

std::optional<Zone> zoneNamed(char16_t letter)
{
    const auto zone = std::find_if(kZones.begin(), kZones.end(),
                                   [&](const Zone& row) { return foldCase(row.letter) == foldCase(letter); });
    return zone == kZones.end() ? std::nullopt : std::optional<Zone>(*zone);
}

std::optional<char16_t> zoneLetter(int utcOffsetHours)
{
    const auto zone = std::find_if(kZones.begin(), kZones.end(),
                                   [&](const Zone& row) { return row.utcOffsetHours == utcOffsetHours; });
    return zone == kZones.end() ? std::nullopt : std::optional<char16_t>(zone->letter);
}

std::u16string writeTactical(std::chrono::year_month_day date, ClockTime time, MonthLanguage language,
                             std::optional<char16_t> zone)
{
    std::u16string text = twoDigitText(dayOf(date));
    text += twoDigitText(time.hour);
    text += twoDigitText(time.minute);
    if (zone)
        text += *zone;
    text += monthName(monthOf(date), language);
    text += formatYear(static_cast<int>(date.year()), 2);
    return text;
}

std::optional<TacticalTime> readTactical(std::u16string_view text)
{
    text = trimmed(text);
    const auto day = readDigits(cut(text, 0, 2), 2, 2);
    text = skipSpaces(cut(text, 2));
    const auto hour = readDigits(cut(text, 0, 2), 2, 2);
    const auto minute = readDigits(cut(text, 2, 2), 2, 2);
    text = skipSpaces(cut(text, 4));
    // Where the rest is no month and year by itself, its first letter may be a zone letter before them.
    std::optional<int> utcOffsetHours;
    auto monthAndYear = readMonthAndYear(text);
    if (!monthAndYear) {
        const auto zone = text.empty() ? std::nullopt : zoneNamed(text.front());
        monthAndYear = zone ? readMonthAndYear(skipSpaces(cut(text, 1))) : std::nullopt;
        if (!monthAndYear)
            return std::nullopt;
        utcOffsetHours = zone->utcOffsetHours;
    }
    if (!day || !hour || !minute || !ClockTime{*hour, *minute, 0}.ok())
        return std::nullopt;
    const auto date = calendarDate(*day, monthAndYear->month, monthAndYear->year);
    if (!date)
        return std::nullopt;
    return TacticalTime{*date, ClockTime{*hour, *minute, 0}, utcOffsetHours, monthAndYear->yearDigits};
}

}  // namespace core
