#pragma once
// Timed routines written as C++20 coroutines:
//
//   engine::Routine Blink(Component& self) {
//       co_await engine::WaitSeconds{0.5f};
//       co_await engine::WaitFrames{1};
//       co_await engine::WaitUntil{[&] { return ready; }};
//   }
//   startRoutine(Blink(*this));
//
// A routine belongs to the component that started it and is ended (its frame
// destroyed, locals run their destructors) when that component is disabled or
// destroyed. A routine may await another routine, which then runs to its end
// first.
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct WaitSeconds { float seconds = 0; };
struct WaitFrames { int frames = 1; };
struct WaitUntil { std::function<bool()> condition; };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        float secondsLeft = 0;
        int framesLeft = 0;
        std::function<bool()> until;
        std::unique_ptr<Routine> child;  // a routine this one awaits

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitSeconds w) { secondsLeft = w.seconds; return {}; }
        std::suspend_always await_transform(WaitFrames w) { framesLeft = w.frames; return {}; }
        std::suspend_always await_transform(WaitUntil w) { until = std::move(w.condition); return {}; }
        std::suspend_always await_transform(Routine r);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Runs the routine up to its first wait (it starts at once, like a call).
    void begin();
    // Advances by one frame of `dt` seconds. Returns false once finished.
    bool tick(float dt);
    bool done() const { return !handle_ || handle_.done(); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    bool waiting(float dt);
    Handle handle_;
};

}  // namespace engine
