#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace engine {

/// The device clock of an engine context: the system clock, or a fixed one set by a test that
/// then runs on with the frames' real (unscaled) time.
class ClockState {
public:
    DateTime UtcNow(double unscaledTime) const;
    /// Minutes east of UTC of the local zone at that UTC moment.
    int LocalOffsetMinutes(DateTime utc) const;

    void FixUtc(DateTime utc, double unscaledTime);
    void FixLocalOffset(int minutes);
    void UseSystem();

private:
    bool fixed_ = false;
    std::int64_t fixedUtcTicks_ = 0;
    double fixedAt_ = 0.0;
    bool offsetFixed_ = false;
    int offsetMinutes_ = 0;
};

/// Local date and time of the current context.
class Clock {
public:
    /// Local date and time.
    static DateTime Now();
    static DateTime UtcNow();
    /// 00:00 local of the current date.
    static DateTime Today();
    /// Ticks (100 ns since 0001-01-01) of the local date and time.
    static std::int64_t NowTicks() { return Now().ticks; }
    static DayOfWeek LocalWeekday() { return Now().DayOfWeek(); }
    static DayOfWeek UtcWeekday() { return UtcNow().DayOfWeek(); }
    static int LocalOffsetMinutes();

    /// Fixes the clock at this UTC moment; it then advances with the frames' real time.
    static void SetUtcNow(DateTime utc);
    /// Fixes the clock so that the local time reads `local` now (with the current local offset).
    static void SetNow(DateTime local);
    static void SetLocalOffsetMinutes(int minutes);
    /// Moves a fixed clock (or fixes the system clock's current reading first) by span.
    static void Advance(TimeSpan span);
    static void UseSystemClock();
};

}  // namespace engine
