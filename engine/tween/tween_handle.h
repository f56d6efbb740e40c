#pragma once
// Handles to running tweens and sequences. A handle never owns its tween:
// once the tween has ended (completed, killed or orphaned by its target)
// the handle reads inactive and every setter does nothing, so keeping a
// handle around is always safe.
//
// Settings are meant to be chained right after the factory call, before the
// tween's first frame; a changed delay or loop count later moves the tween
// along its new timeline from where it is.
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_id.h"

#include <functional>
#include <memory>

namespace engine {

namespace detail {
class SequenceTween;
}

class TweenHandleBase {
public:
    // Ends the tween now, without its completion callback.
    void kill();
    // True while the tween runs (its delay included).
    bool isActive() const;

protected:
    TweenHandleBase() = default;
    explicit TweenHandleBase(std::weak_ptr<detail::Tween> tween) : tween_(std::move(tween)) {}

    std::shared_ptr<detail::Tween> live() const;
    void setEase(Ease ease);
    void setDelay(float seconds);
    void setLoops(int count, LoopType type);
    void setId(TweenId id);
    void setOnComplete(std::function<void()> fn);
    void setOnUpdate(std::function<void()> fn);

    std::weak_ptr<detail::Tween> tween_;

    friend class Sequence;
};

// The chaining setters, returning the concrete handle type.
template <class Self>
class TweenSetters : public TweenHandleBase {
public:
    Self& ease(Ease e) { setEase(e); return self(); }
    // Waits this long before starting (once, not before every loop).
    Self& delay(float seconds) { setDelay(seconds); return self(); }
    // count cycles in all (1 = play once; kLoopForever = no end).
    Self& loops(int count, LoopType type = LoopType::Restart) { setLoops(count, type); return self(); }
    Self& id(TweenId tag) { setId(std::move(tag)); return self(); }
    // Called once, after the final value is set; never when killed without completing.
    Self& onComplete(std::function<void()> fn) { setOnComplete(std::move(fn)); return self(); }
    // Called after every frame's new value.
    Self& onUpdate(std::function<void()> fn) { setOnUpdate(std::move(fn)); return self(); }

protected:
    using TweenHandleBase::TweenHandleBase;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class TweenHandle : public TweenSetters<TweenHandle> {
public:
    // An empty handle: inactive.
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::Tween> tween) : TweenSetters(std::move(tween)) {}

    // Starts from this value instead of the target's current one; the target
    // shows it at once. Vec3 for moves and scale, Euler degrees for rotations,
    // Color for colour tweens, float for fades and float tweens. A value of
    // the wrong kind is logged and ignored.
    TweenHandle& from(Vec3 value);
    TweenHandle& from(Color value);
    TweenHandle& from(float value);
};

class Sequence : public TweenSetters<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::SequenceTween> sequence);

    // At the current end of the sequence.
    Sequence& append(const TweenHandle& tween);
    // Starting together with the tween placed last.
    Sequence& join(const TweenHandle& tween);
    // At `seconds` from the sequence start.
    Sequence& insert(float seconds, const TweenHandle& tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float seconds, std::function<void()> fn);

    // One cycle of the timeline, in seconds (0 for an ended sequence).
    float duration() const;

private:
    std::shared_ptr<detail::SequenceTween> liveSequence() const;
};

}  // namespace engine
