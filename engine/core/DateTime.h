#pragma once

#include <compare>
#include <cstdint>

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    std::int64_t ticks = 0;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    static constexpr TimeSpan FromSeconds(double s) {
        return {static_cast<std::int64_t>(s * TicksPerSecond)};
    }
    static constexpr TimeSpan FromDays(double d) { return {static_cast<std::int64_t>(d * TicksPerDay)}; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    /// Whole days, truncated toward zero.
    constexpr std::int64_t Days() const { return ticks / TicksPerDay; }

    constexpr TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
    constexpr TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

/// A calendar date and time of day, counted in ticks of 100 ns since 0001-01-01 00:00
/// (proleptic Gregorian). Local or UTC is the caller's knowledge; the clock says which it returns.
struct DateTime {
    std::int64_t ticks = 0;

    /// Ticks of 1970-01-01 00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    /// From calendar parts; month 1-12, day 1-31. Out-of-range parts are clamped.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static constexpr DateTime FromTicks(std::int64_t t) { return {t}; }
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks / 10'000) % 1000); }
    /// Day of the year, 1-366.
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    /// Midnight of the same day.
    constexpr DateTime Date() const { return {ticks - ticks % TimeSpan::TicksPerDay}; }
    constexpr TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }

    constexpr DateTime AddTicks(std::int64_t t) const { return {ticks + t}; }
    DateTime AddSeconds(double s) const { return {ticks + TimeSpan::FromSeconds(s).ticks}; }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return {ticks + TimeSpan::FromDays(d).ticks}; }
    /// Adds calendar months, keeping the day where the new month allows it.
    DateTime AddMonths(int months) const;

    constexpr TimeSpan operator-(DateTime o) const { return {ticks - o.ticks}; }
    constexpr DateTime operator+(TimeSpan s) const { return {ticks + s.ticks}; }
    constexpr DateTime operator-(TimeSpan s) const { return {ticks - s.ticks}; }
    constexpr auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
