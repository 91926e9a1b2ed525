/*
 * Tells the time in ticks of 100 ns, either from the system clock or from a fixed moment that
 * moves on with the engine's unscaled time. ClockState holds two separate settings, the fixed
 * moment and the fixed zone offset, so one can be set without the other. The static Clock
 * functions apply them to the current context and supply its unscaled time. Local times are
 * derived from UTC and turned back into UTC before they are stored.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Engine.h"

namespace engine {

DateTime ClockState::UtcNow(double unscaledTime) const {
    if (fixed_) {
        // Fixed at unscaled time 10.0 and read at 12.5, the clock stands 25,000,000 ticks past the
        // fixed moment.
        return DateTime::FromTicks(
            fixedUtcTicks_ + static_cast<std::int64_t>((unscaledTime - fixedAt_) * TimeSpan::TicksPerSecond));
    }
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // A period of 1/10,000,000 second is one tick; anything finer is cut off.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime::FromTicks(DateTime::UnixEpochTicks + ticks.count());
}

int ClockState::LocalOffsetMinutes(DateTime utc) const {
    if (offsetFixed_) return offsetMinutes_;
    // Turns ticks back into seconds since 1970. The offset is that of the given moment, so
    // daylight saving can change it; it is 0 if the conversion fails.
    std::time_t t =
        static_cast<std::time_t>((utc.ticks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

void ClockState::FixUtc(DateTime utc, double unscaledTime) {
    fixed_ = true;
    fixedUtcTicks_ = utc.ticks;
    fixedAt_ = unscaledTime;
}

void ClockState::FixLocalOffset(int minutes) {
    offsetFixed_ = true;
    offsetMinutes_ = minutes;
}

void ClockState::UseSystem() {
    fixed_ = false;
    offsetFixed_ = false;
}

namespace {
double Unscaled() {
    return Engine::Current().time().unscaledTime;
}
}  // namespace

DateTime Clock::UtcNow() {
    return Engine::Current().clock().UtcNow(Unscaled());
}

DateTime Clock::Now() {
    const DateTime utc = UtcNow();
    return utc.AddTicks(static_cast<std::int64_t>(Engine::Current().clock().LocalOffsetMinutes(utc)) *
                        TimeSpan::TicksPerMinute);
}

DateTime Clock::Today() {
    return Now().Date();
}

int Clock::LocalOffsetMinutes() {
    return Engine::Current().clock().LocalOffsetMinutes(UtcNow());
}

void Clock::SetUtcNow(DateTime utc) {
    Engine::Current().clock().FixUtc(utc, Unscaled());
}

void Clock::SetNow(DateTime local) {
    const int offset = LocalOffsetMinutes();
    // With an offset of 120 minutes, 09:00 local is stored as 07:00 UTC.
    SetUtcNow(local.AddTicks(-static_cast<std::int64_t>(offset) * TimeSpan::TicksPerMinute));
}

void Clock::SetLocalOffsetMinutes(int minutes) {
    Engine::Current().clock().FixLocalOffset(minutes);
}

void Clock::Advance(TimeSpan span) {
    SetUtcNow(UtcNow() + span);
}

void Clock::UseSystemClock() {
    Engine::Current().clock().UseSystem();
}

}  // namespace engine
