#include "../examples.h"
#include "conversions.h"
#include "date_reader.h"
#include "fuzz_input.h"
#include "tactical_time.h"
#include "time_reader.h"

using namespace std::chrono;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string text = fuzzText(data, size);
    const auto fields = core::readTactical(text);
    // Local time is UTC here, so a zone letter moves the moment by its offset alone.
    const auto normal = core::tacticalToNormal(text, FixedZoneClock());
    FUZZ_CHECK(!normal || fields);
    if (!fields)
        return 0;
    FUZZ_CHECK(fields->time.ok() && fields->time.second == 0 && fields->date.ok());
    FUZZ_CHECK(fields->yearDigits == 2 || fields->yearDigits == 4);
    FUZZ_CHECK(!fields->utcOffsetHours || (*fields->utcOffsetHours >= -12 && *fields->utcOffsetHours <= 12));
    FUZZ_CHECK(normal || fields->utcOffsetHours);

    // The time and date shown are themselves valid, and name the moment written less the zone's offset.
    if (!normal)
        return 0;
    const auto time = core::readClockTime(normal->time);
    const auto date = core::readDate(normal->date, year{2026});
    FUZZ_CHECK(time && date && date->ok());
    const auto utc = sys_days{fields->date} + hours{fields->time.hour - fields->utcOffsetHours.value_or(0)}
        + minutes{fields->time.minute};
    FUZZ_CHECK(sys_days{*date} + hours{time->hour} + minutes{time->minute} == utc);

    // Written again by the builder, the moment reads back to the same fields.
    const auto rewritten = core::writeTactical(*date, *time, core::MonthLanguage::German);
    const auto reread = core::readTactical(rewritten);
    // Its year with two digits: of the same century as written where the date's year has four.
    FUZZ_CHECK(reread && reread->date.month() == date->month() && reread->date.day() == date->day()
               && int(reread->date.year()) % 100 == int(date->year()) % 100 && reread->time.hour == time->hour
               && reread->time.minute == time->minute && !reread->utcOffsetHours && reread->yearDigits == 2);
    return 0;
}
