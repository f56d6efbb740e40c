/*
 * Converts between clock time and local calendar fields, and draws random numbers from one shared
 * engine, so the order of draws decides what each caller gets for a given seed.
 */
#include "engine/core/clock.h"

namespace engine {

std::tm Clock::localTime() const {
    std::time_t t = std::chrono::system_clock::to_time_t(now());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void ManualClock::setLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    now_ = std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes its upper bound, hence the minus one: range(0, 6) gives 0 to 5.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(engine_);
}

float Random::value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

}  // namespace engine
