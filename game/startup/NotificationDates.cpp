/*
 * Computes reminder times from a given "now" without reading the clock, so the results depend only
 * on the arguments.
 */
#include "game/startup/NotificationDates.h"

namespace Tovo {

engine::DateTime NotificationDates::GetNextDayOfWeek(engine::DateTime now, engine::DayOfWeek weekday) {
    const int today = static_cast<int>(now.DayOfWeek());
    // Adding 7 keeps the remainder non-negative: a weekday two days back gives (-2 + 7) % 7 = 5.
    int ahead = (static_cast<int>(weekday) - today + 7) % 7;
    if (ahead == 0) ahead = 7;
    return now.Date().AddDays(ahead);
}

std::optional<engine::DateTime> NotificationDates::Daily(engine::DateTime now, int hour, int minute) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
    return now.Date().AddDays(1).AddHours(hour).AddMinutes(minute);
}

engine::DateTime NotificationDates::Weekday(engine::DateTime now, engine::DayOfWeek weekday) {
    return GetNextDayOfWeek(now, weekday).AddHours(11);
}

engine::DateTime NotificationDates::ComeBack(engine::DateTime now) {
    const engine::DateTime soon = now.AddMinutes(30);
    // At 20:29 the result is 20:59 today; at 20:30 it would be 21:00, so tomorrow noon is used.
    if (soon.Hour() >= 21) return now.Date().AddDays(1).AddHours(12);
    return soon;
}

}  // namespace Tovo
