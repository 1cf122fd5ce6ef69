#pragma once

#include "clock.h"
#include "moment.h"
#include "month_names.h"
#include "tactical_time.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The two conversions, from the texts the user typed to the texts shown, and the present as a tactical time.
namespace core {

// How a tactical time is written: its month names, and as it stands or as a date-time group.
struct Writing {
    MonthLanguage language = MonthLanguage::German;
    bool group = false;
    std::optional<Zone> zone;  // of a group: the zone of this letter (J: local time); none, local time's letter
};

// A moment in UTC as a tactical time in local time, or as a group: in the given zone, or in local time with the
// letter of its offset at that moment; nothing where that offset has no letter (half an hour off, beyond twelve
// hours).
std::optional<std::u16string> writeMoment(std::chrono::sys_seconds utc, const Writing& writing, const Clock& clock);

// A typed time and date as a tactical time text with the chosen month names, or nothing when either
// text is not a time or a date. A date without a year is in `currentYear`.
std::optional<std::u16string> normalToTactical(std::u16string_view timeText, std::u16string_view dateText,
                                               MonthLanguage language, std::chrono::year currentYear);

// Why a typed time and date give no tactical time: they are no time and date (or a local time the clock
// skipped in spring, which a group cannot place), or local time has no zone letter at that moment.
enum class Unwritten { NoTime, NoZoneLetter };

// A typed local time and date as written: as it stands, or as a group of its moment. A date without a year is
// in the clock's present year.
std::variant<std::u16string, Unwritten> normalToTactical(std::u16string_view timeText, std::u16string_view dateText,
                                                         const Writing& writing, const Clock& clock);

struct NormalTime {
    std::u16string time;  // "hh:mm"
    std::u16string date;  // "tt.mm.jj" or "tt.mm.jjjj", the year with as many digits as were written
};

// A tactical time text or date-time group as a time and a date, or nothing when it is not one. A group
// with a zone letter other than J is shown in the clock's local time; a moment that lands outside the years its year
// digits can be read as is no time.
std::optional<NormalTime> tacticalToNormal(std::u16string_view text, const Clock& clock);

}  // namespace core
