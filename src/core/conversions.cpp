#include "conversions.h"

#include "clock_text.h"
#include "date_reader.h"
#include "time_reader.h"

namespace core {
namespace {

std::optional<Moment> readNormal(std::u16string_view timeText, std::u16string_view dateText,
                                 std::chrono::year currentYear)
{
    const auto time = readClockTime(timeText);
    const auto date = readDate(dateText, currentYear);
    if (!time || !date)
        return std::nullopt;
    return Moment{*date, *time, 0};
}

// A group in local time with the letter of its offset at that moment, if it has one.
std::optional<std::u16string> writeLocalGroup(std::chrono::sys_seconds utc, MonthLanguage language, const Clock& clock)
{
    using namespace std::chrono;
    const Moment shown = clock.localMoment(utc);
    const auto offset = floor<seconds>(utcInstant(shown)) - utc;
    const auto letter =
        offset % hours{1} == seconds{0} ? zoneLetter(static_cast<int>(offset / hours{1})) : std::nullopt;
    if (!letter)
        return std::nullopt;
    return writeTactical(shown.date, shown.time, language, *letter);
}

}  // namespace

std::optional<std::u16string> writeMoment(std::chrono::sys_seconds utc, const Writing& writing, const Clock& clock)
{
    if (writing.group && !writing.zone)
        return writeLocalGroup(utc, writing.language, clock);
    const std::optional<int> offset = writing.group ? writing.zone->utcOffsetHours : std::nullopt;
    const Moment shown = offset ? utcMoment(utc + std::chrono::hours{*offset}) : clock.localMoment(utc);
    return writeTactical(shown.date, shown.time, writing.language,
                         writing.group ? std::optional(writing.zone->letter) : std::nullopt);
}

std::optional<std::u16string> normalToTactical(std::u16string_view timeText, std::u16string_view dateText,
                                               MonthLanguage language, std::chrono::year currentYear)
{
    const auto local = readNormal(timeText, dateText, currentYear);
    if (!local)
        return std::nullopt;
    return writeTactical(local->date, local->time, language);
}

std::variant<std::u16string, Unwritten> normalToTactical(std::u16string_view timeText, std::u16string_view dateText,
                                                         const Writing& writing, const Clock& clock)
{
    const auto local = readNormal(timeText, dateText, clock.localNow().date.year());
    if (!local)
        return Unwritten::NoTime;
    if (!writing.group)
        return writeTactical(local->date, local->time, writing.language);
    // A group is written from the typed local time's moment in UTC, which the hour skipped in spring lacks.
    const auto utc = clock.utcOf(*local);
    if (!utc)
        return Unwritten::NoTime;
    auto group = writeMoment(*utc, writing, clock);
    if (!group)
        return Unwritten::NoZoneLetter;
    return std::move(*group);
}

std::optional<NormalTime> tacticalToNormal(std::u16string_view text, const Clock& clock)
{
    const auto tactical = readTactical(text);
    if (!tactical)
        return std::nullopt;
    if (!tactical->utcOffsetHours)
        return NormalTime{formatHoursMinutes(tactical->time),
                          formatDate(dayOf(tactical->date), monthOf(tactical->date),
                                     formatYear(static_cast<int>(tactical->date.year()), tactical->yearDigits))};

    using namespace std::chrono;
    const auto local = clock.localTime(sys_days{tactical->date} + hours{tactical->time.hour - *tactical->utcOffsetHours}
                                       + minutes{tactical->time.minute});
    if (!local)
        return std::nullopt;
    // The year keeps its number of digits, and must read back as the year it is.
    const int year = static_cast<int>(local->date.year());
    if (year < 0 || year > 9999)
        return std::nullopt;
    const std::u16string yearText = formatYear(year, tactical->yearDigits);
    if (readYear(yearText) != local->date.year())
        return std::nullopt;
    return NormalTime{formatHoursMinutes(local->time), formatDate(dayOf(local->date), monthOf(local->date), yearText)};
}

}  // namespace core
