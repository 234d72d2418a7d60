/*
 * Cancels the notifications already scheduled, then schedules a single one whose text and icon
 * depend on the unit of the delay.
 */
#include "services/promotion/halvo_push_notification.h"

#include <fmt/core.h>

#include "engine/device/device.h"
#include "engine/random.h"

namespace {

using namespace std::chrono_literals;

struct Reminder {
    /// "{}" stands for the game's name.
    std::string_view message;
    const char* icon;
};

constexpr std::string_view kPlayNow = "Play {} now!!!";
constexpr Reminder kRemindersAfterDays[] = {
    {kPlayNow, "bell"},
    {"We are missing you", "heart"},
    {"Play {} & earn more coins", "event"},
    {"Have you played '{}' today!!!", "bell"},
};
/// In the order of `Timer`.
constexpr std::chrono::seconds kUnits[] = {1s, 1min, 1h, 24h};
constexpr engine::Colour kIconColour{0, 0.6f, 1, 1};

}  // namespace

void HalvoPushNotification::PushNotify() {
    engine::Device& device = engine::device();
    device.cancelNotifications();

    // Only a delay in days draws from the table; seconds get the star, minutes and hours the bell.
    const Reminder reminder = timer == Timer::Days ? engine::randomElement(kRemindersAfterDays)
                                                   : Reminder{kPlayNow, timer == Timer::Seconds ? "star" : "bell"};
    // The unit's enum value indexes kUnits, so both orders must match: a delay of 2 in days gives
    // 2 * 24h, or 48 hours. A message without "{}" simply ignores the name passed to it.
    device.scheduleNotification({.delay = delay * kUnits[static_cast<int>(timer)],
                                 .title = device.productName(),
                                 .message = fmt::format(fmt::runtime(reminder.message), device.productName()),
                                 .smallIcon = reminder.icon,
                                 .smallIconColour = kIconColour});
}
