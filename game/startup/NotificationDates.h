#pragma once

#include <optional>

#include "engine/core/DateTime.h"

namespace Tovo {

/// The reminders' date rules, on local date-times.
struct NotificationDates {
    /// The first date strictly after `now`'s date with that weekday (from a Monday, seven days on).
    static engine::DateTime GetNextDayOfWeek(engine::DateTime now, engine::DayOfWeek weekday);
    /// Tomorrow at hour:minute:00; nothing for an hour outside 0-23 or a minute outside 0-59.
    static std::optional<engine::DateTime> Daily(engine::DateTime now, int hour, int minute);
    /// The next such weekday after today, 11:00:00.
    static engine::DateTime Weekday(engine::DateTime now, engine::DayOfWeek weekday);
    /// 30 minutes from now; when that falls at 21:00 or later, tomorrow at 12:00:00.
    static engine::DateTime ComeBack(engine::DateTime now);
};

}  // namespace Tovo
