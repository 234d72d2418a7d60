#pragma once

#include "engine/clock.h"
#include "engine/ui/label.h"

/// The day that must pass between two daily challenges, as it was stored when the timer was made.
class DailyTimer {
public:
    /// A stored date that is missing or does not parse counts as long ago.
    DailyTimer();

    /// Stores the present moment as the last acceptance; a timer that exists already does not notice.
    static void recordAcceptance();

    bool isRunning() const;
    void showTimeLeft(engine::Label& label) const;

private:
    engine::LocalTime oldDate, nextDate;
};
