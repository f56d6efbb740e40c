/*
 * Advances coroutines one frame at a time. Each co_await leaves its wait in the promise and
 * suspends; tick() asks waiting() whether that wait still holds and resumes the coroutine once it
 * does not. An awaited routine is ticked through its parent.
 */
#include "engine/routines/routine.h"

#include "engine/core/log.h"

#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        log().error("a routine ended with an error: {}", e.what());
    } catch (...) {
        log().error("a routine ended with an unknown error");
    }
}

std::suspend_always Routine::promise_type::await_transform(Routine r) {
    child = std::make_unique<Routine>(std::move(r));
    // Even if the child finishes right here, the parent still suspends and resumes on its next
    // tick.
    child->begin();
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::begin() {
    if (handle_ && !handle_.done()) handle_.resume();
}

bool Routine::waiting(float dt) {
    auto& p = handle_.promise();
    if (p.child) {
        if (p.child->tick(dt)) return true;
        p.child.reset();
        return false;
    }
    if (p.framesLeft > 0) return --p.framesLeft > 0;
    if (p.secondsLeft > 0) {
        // A 0.5 s wait at dt 0.2 leaves 0.3, 0.1, then -0.1 and ends; the overshoot is not carried
        // into the next wait.
        p.secondsLeft -= dt;
        return p.secondsLeft > 0;
    }
    if (p.until) {
        if (!p.until()) return true;
        p.until = nullptr;
    }
    return false;
}

bool Routine::tick(float dt) {
    if (done()) return false;
    if (!waiting(dt)) handle_.resume();
    return !handle_.done();
}

}  // namespace engine
