#pragma once
// The timeline every tween and sequence shares: an optional delay, then a
// cycle of cycleDuration() seconds played `loops` times (Restart: each cycle
// from its start; Yoyo: every other cycle backwards). Subclasses say what a
// position inside one cycle looks like (render) and capture their start
// values when the delay has passed (begin).
//
// This is the engine's own machinery; games use Tweens and the handles.
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"

#include <functional>
#include <memory>

namespace engine {

class Component;
class GameObject;

enum class LoopType { Restart, Yoyo };

// A loop count that never ends.
constexpr int kLoopForever = -1;

namespace detail {

// What a tween belongs to. Once it is destroyed (or its destruction has been
// asked for) the tween ends silently. An unbound owner never goes away.
class TweenOwner {
public:
    TweenOwner() = default;
    explicit TweenOwner(GameObject& object);
    explicit TweenOwner(Component& component);

    bool alive() const;
    // The scene object the tween belongs to (the component's object for a
    // component owner); null when unbound. Only meaningful while alive().
    const GameObject* object() const { return object_; }

private:
    bool bound_ = false;
    std::weak_ptr<const char> token_;
    const GameObject* object_ = nullptr;
    const Component* component_ = nullptr;
};

class Tween {
public:
    enum class State { Running, Completed, Killed, Orphaned };

    virtual ~Tween() = default;

    // Settings (the handles write them).
    Ease ease = kDefaultEase;
    float delay = 0;
    int loops = 1;  // kLoopForever for no end
    LoopType loopType = LoopType::Restart;
    TweenId id;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    TweenOwner owner;

    // Bookkeeping of the Tweens system.
    State state = State::Running;
    bool inSequence = false;   // owned and played by a sequence, not by the system
    bool busy = false;         // being advanced right now
    bool completeAsked = false;  // kill(complete) arrived while busy

    bool running() const { return state == State::Running; }
    bool begun() const { return begun_; }
    double elapsed() const { return elapsed_; }

    virtual double cycleDuration() const = 0;
    bool infinite() const;
    // Cycles actually played: at least 1; a zero-length cycle plays once.
    long long cycleCount() const;
    // Delay plus every cycle; infinity for an endless tween.
    double fullDuration() const;
    // Where kill(complete) jumps to: the end of the last cycle, or of the
    // current one for an endless tween.
    double completionPoint() const;

    // Moves the tween to `total` seconds of its own timeline (delay included).
    // Moving forward with callbacks on runs the callbacks passed over and
    // onUpdate. Returns true when this move reached the end of the last cycle.
    bool goTo(double total, bool callbacks);

    // Explicit start values; false when the tween has no value of that kind.
    virtual bool setFrom(Vec3) { return false; }
    virtual bool setFrom(Color) { return false; }
    virtual bool setFrom(float) { return false; }

    // Calls `fn` (a copy, so the callback may replace itself).
    static void call(const std::function<void()>& fn) {
        if (fn) {
            auto copy = fn;
            copy();
        }
    }

protected:
    // First time the delay has passed: capture start values.
    virtual void begin() {}
    // Shows position `position` (0 .. cycleDuration()) of the cycle.
    virtual void render(double position, bool callbacks) = 0;
    // A new cycle begins in the given direction (after the previous one ended).
    virtual void cycleStarted(bool /*forward*/) {}
    // A Restart loop begins again: return to the cycle's start silently.
    virtual void rewind() {}

private:
    bool forwardCycle(long long cycle) const { return loopType == LoopType::Restart || cycle % 2 == 0; }

    double elapsed_ = 0;
    long long cycle_ = 0;
    bool begun_ = false;
    bool atEnd_ = false;
};

// Durations and delays from callers: negative or not-a-number becomes 0 (logged).
float checkedSeconds(float seconds, const char* what);

}  // namespace detail
}  // namespace engine
