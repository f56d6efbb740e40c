#pragma once
// Subscription: a listener on an engine Event or a container Signal that
// lets go of it when the Subscription ends (its owner's destruction, a
// reset, or a new subscription moved into it). Keep one as a member of the
// object whose member the handler calls, and no id is counted by hand.
//
// Safe either way round: once the handle has let go the handler is never
// called again (not even by a fire already under way), and a handle that
// outlives its event or signal lets go of nothing.
#include "engine/core/event.h"
#include "engine/di/signal.h"

#include <functional>
#include <memory>
#include <utility>

namespace play {

class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            source_ = std::move(other.source_);
            release_ = std::exchange(other.release_, {});
            live_ = std::move(other.live_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    template <class... Args, class Handler>
    static Subscription To(engine::Event<Args...>& event, Handler handler) {
        Subscription s;
        const auto id = event.add(s.guard<Args...>(std::move(handler)));
        s.hold(event.lifetimeToken(), [&event, id] { event.remove(id); });
        return s;
    }

    template <class... Args, class Handler>
    static Subscription To(engine::di::Signal<Args...>& signal, Handler handler) {
        Subscription s;
        const auto id = signal.Subscribe(s.guard<Args...>(std::move(handler)));
        s.hold(signal.LifetimeToken(), [&signal, id] { signal.Unsubscribe(id); });
        return s;
    }

    // Lets go now; a handle with nothing to let go of does nothing.
    void reset() {
        if (live_) *std::exchange(live_, {}) = false;
        if (release_ && !source_.expired()) release_();
        release_ = {};
        source_.reset();
    }
    // Still listening: subscribed, not reset, and the source still exists.
    bool active() const { return release_ && !source_.expired(); }

private:
    // The handler, silent once this handle lets go.
    template <class... Args, class Handler>
    std::function<void(Args...)> guard(Handler handler) {
        live_ = std::make_shared<bool>(true);
        return [live = live_, handler = std::move(handler)](Args... args) {
            if (*live) handler(args...);
        };
    }
    void hold(std::weak_ptr<const void> source, std::function<void()> release) {
        source_ = std::move(source);
        release_ = std::move(release);
    }

    std::weak_ptr<const void> source_;
    std::function<void()> release_;
    std::shared_ptr<bool> live_;  // shared with the listener: false once let go
};

}  // namespace play
