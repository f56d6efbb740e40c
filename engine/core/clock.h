#pragma once
// Injected time and randomness, so tests can choose the day, the hour and the dice.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <random>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
    // The local calendar time of now().
    std::tm localTime() const;
};

class SystemClock final : public Clock {
public:
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
};

// A clock that says what a test tells it to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::chrono::system_clock::time_point t = {}) : now_(t) {}
    std::chrono::system_clock::time_point now() const override { return now_; }
    void set(std::chrono::system_clock::time_point t) { now_ = t; }
    void advance(std::chrono::system_clock::duration d) { now_ += d; }
    // Sets the clock to a local date and time.
    void setLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

private:
    std::chrono::system_clock::time_point now_;
};

// The seeded random source every draw of the system goes through.
class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}
    void reseed(std::uint64_t seed) { engine_.seed(seed); }
    // An integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // A float in [min, max].
    float range(float min, float max);
    // A float in [0, 1).
    float value();
    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
