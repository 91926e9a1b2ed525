/*
 * Converts between tick counts and calendar parts by way of whole days, with 0001-01-01 as day 0.
 * The date getters divide the ticks by a day and break the result down on each call; nothing is
 * stored besides the ticks. FromParts() and AddMonths() go the other way and clamp what does not
 * fit.
 */
#include "engine/core/DateTime.h"

#include <algorithm>

namespace engine {

namespace {

// Days since 0001-01-01 of a proleptic Gregorian date, and back, by 400-year cycles.
constexpr std::int64_t DaysPer400Years = 146'097;

// Counts the full years before this one, with their leap days, then the months and days.
// 1970-01-01 gives 718,685 + 492 - 19 + 4 = 719,162. The month indexes a table, so it must be 1 to
// 12.
std::int64_t DaysFromCivil(int year, int month, int day) {
    std::int64_t y = year - 1;
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    static constexpr int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    days += before[month - 1];
    if (month > 2 && DateTime::IsLeapYear(year)) days += 1;
    return days + day - 1;
}

// Expects days of zero or more, since the divisions truncate toward zero.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    std::int64_t n400 = days / DaysPer400Years;
    std::int64_t rem = days % DaysPer400Years;
    // A 400-year cycle is one day longer than four spans of 36,524 days. Without the cap its last
    // day would land in a fifth century.
    std::int64_t n100 = std::min<std::int64_t>(rem / 36'524, 3);
    rem -= n100 * 36'524;
    std::int64_t n4 = rem / 1461;
    rem %= 1461;
    // The same cap for the 366th day of a leap year, where 1460 / 365 would give 4.
    std::int64_t n1 = std::min<std::int64_t>(rem / 365, 3);
    rem -= n1 * 365;
    year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    int m = 1;
    for (;; ++m) {
        int len = DateTime::DaysInMonth(year, m);
        if (rem < len) break;
        rem -= len;
    }
    month = m;
    day = static_cast<int>(rem) + 1;
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = std::clamp(month, 1, 12);
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Clamped after year and month because the limit depends on both: 31 February 2023 becomes 28
    // February.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    std::int64_t t = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay;
    t += std::clamp(hour, 0, 23) * TimeSpan::TicksPerHour +
         std::clamp(minute, 0, 59) * TimeSpan::TicksPerMinute +
         std::clamp(second, 0, 59) * TimeSpan::TicksPerSecond + std::clamp(millisecond, 0, 999) * 10'000LL;
    return {t};
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int y, m, d;
    const std::int64_t days = ticks / TimeSpan::TicksPerDay;
    CivilFromDays(days, y, m, d);
    return static_cast<int>(days - DaysFromCivil(y, 1, 1)) + 1;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    CivilFromDays(ticks / TimeSpan::TicksPerDay, y, m, d);
    // Counts months from zero so that division splits year and month. 31 January 2024 plus one
    // month gives 24,289, which is 2024 and February, and the day drops to 29.
    int total = (y * 12 + (m - 1)) + months;
    int ny = total / 12;
    int nm = total % 12 + 1;
    DateTime date = FromParts(ny, nm, std::min(d, DaysInMonth(ny, nm)));
    // FromParts() returned midnight, so the time of day is added back.
    return {date.ticks + ticks % TimeSpan::TicksPerDay};
}

}  // namespace engine
