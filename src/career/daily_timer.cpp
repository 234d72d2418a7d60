/*
 * Measures the day between two daily challenges from dates kept as text in the preferences. The
 * constructor reads them, with fallbacks for missing or malformed text, and `recordAcceptance`
 * writes the present time in the same format.
 */
#include "career/daily_timer.h"

#include <cstdio>
#include <optional>

#include "engine/storage/preferences.h"

namespace {

using namespace std::chrono;

constexpr std::string_view kPlayDateKey = "PlayDate";
constexpr std::string_view kNextDateKey = "NextDate";
// Lies more than a day back, so the timer is not running for a new player.
constexpr engine::LocalTime kNeverPlayed = local_days{2000y / January / 1};

/// Dates are stored as "31/12/2025 23:59:59".
std::optional<engine::LocalTime> storedDate(std::string_view key) {
    const std::string text = engine::prefs::getString(key);
    unsigned d = 0, mo = 0, y = 0, h = 0, mi = 0, s = 0;
    char rest = 0;
    // The seventh conversion catches trailing text: exactly 6 means that all numbers were read and
    // nothing followed.
    if (std::sscanf(text.c_str(), "%2u/%2u/%4u %2u:%2u:%2u%c", &d, &mo, &y, &h, &mi, &s, &rest) != 6) return {};
    const year_month_day date{year(static_cast<int>(y)), month(mo), day(d)};
    // `ok` rejects days that do not exist, such as 31/02.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return {};
    return local_days{date} + hours(h) + minutes(mi) + seconds(s);
}

std::string dateText(engine::LocalTime time) {
    const local_days midnight = floor<days>(time);
    const year_month_day date{midnight};
    const hh_mm_ss clock{time - midnight};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.day()), unsigned(date.month()),
                       int(date.year()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace

// Without a stored next date, a play at 31/12/2025 10:00:00 gives 01/01/2026 10:00:00.
DailyTimer::DailyTimer()
    : oldDate(storedDate(kPlayDateKey).value_or(kNeverPlayed)),
      nextDate(storedDate(kNextDateKey).value_or(oldDate + days(1))) {}

void DailyTimer::recordAcceptance() {
    engine::prefs::setString(kPlayDateKey, dateText(engine::localTime()));
}

bool DailyTimer::isRunning() const {
    return engine::localTime() - oldDate < days(1);
}

void DailyTimer::showTimeLeft(engine::Label& label) const {
    // The remainder drops whole days, so 25 hours would show as 1:0:0.
    const hh_mm_ss left{(nextDate - engine::localTime()) % days(1)};
    label.setText("Time Left: {}:{}:{}", left.hours().count(), left.minutes().count(), left.seconds().count());
}
