// How far after the full second each status refresh lands, on the real clock, and whether any second
// was skipped. Usage: bench_clock_lag SECONDS   (runs the window headless for that long)
#include "c_library_clock.h"
#include "converter_window.h"
#include "system_services.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The real clock, with every reading kept.
class RecordingClock final : public core::Clock {
public:
    core::Instant now() const override
    {
        const core::Instant instant = real.now();
        readings.push_back(instant);
        return instant;
    }
    std::optional<core::Moment> localTime(std::chrono::sys_seconds utc) const override { return real.localTime(utc); }

    core::CLibraryClock real;
    mutable std::vector<core::Instant> readings;
};

long long secondsSinceEpoch(core::Instant instant)
{
    return std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
}

}  // namespace

int main(int argc, char* argv[])
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 600;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    RecordingClock clock;
    SystemDesktop desktop;
    SystemMessageBoxes messageBoxes;
    ConverterWindow window(clock, desktop, messageBoxes);
    window.show();
    QTimer::singleShot(seconds * 1000, &application, &QApplication::quit);
    application.exec();

    // The first reading is the one at load; every later one is a tick of the timer.
    std::vector<int> lags;
    int skipped = 0, early = 0;
    for (std::size_t i = 1; i < clock.readings.size(); ++i) {
        const long long step = secondsSinceEpoch(clock.readings[i]) - secondsSinceEpoch(clock.readings[i - 1]);
        if (step == 0) {
            ++early;
            continue;
        }
        skipped += static_cast<int>(step - 1);
        lags.push_back(static_cast<int>(clock.readings[i].time_since_epoch().count() % 1000));
    }
    if (lags.empty())
        return 1;
    std::sort(lags.begin(), lags.end());
    std::printf("ticks=%zu lag_median_ms=%d lag_p99_ms=%d lag_max_ms=%d skipped_seconds=%d early_ticks=%d\n",
                lags.size(), lags[lags.size() / 2], lags[lags.size() * 99 / 100], lags.back(), skipped, early);
    return 0;
}
