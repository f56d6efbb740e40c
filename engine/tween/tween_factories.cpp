// The factory helpers of Tweens: each builds a leaf tween on its target.
#include "engine/core/colored.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/sequence_tween.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"

namespace engine {

using detail::TweenOwner;
using detail::ValueTween;

// Constructs a T from the remaining arguments and passes it to add(), which sets the owner and
// queues it in added_. Nothing moves until the next advance, so settings chained onto the returned
// handle are in place before the first step.
template <class T, class... Args>
TweenHandle Tweens::start(TweenOwner owner, Args&&... args) {
    return add(std::make_shared<T>(std::forward<Args>(args)...), std::move(owner));
}

namespace {

// Negative and not-a-number durations are logged and become 0 here, before a tween is built with
// them.
float duration(float seconds) { return detail::checkedSeconds(seconds, "duration"); }

// A ValueTween takes its end as a function of the start value. This one ignores the start, for
// tweens with an absolute target; moveBy passes a function that uses it.
template <class T>
auto fixedEnd(T end) {
    return [end](const T&) { return end; };
}

// Returns a reference into v, so the same helper serves for reading and for writing. Z leaves the
// switch and shares the final return, which gives every path a result.
float& axisOf(Vec3& v, Axis axis) {
    switch (axis) {
        case Axis::X: return v.x;
        case Axis::Y: return v.y;
        case Axis::Z: break;
    }
    return v.z;
}

// The result points into the same object as c, so it is valid only as long as the component is. On
// null the callers return an empty handle, on which chained setters do nothing.
Colored* coloredOf(Component& c, const char* what) {
    auto* colored = dynamic_cast<Colored*>(&c);
    if (!colored)
        log().error("tweens: {} on {} ({}), which has no colour; ignored", what, c.gameObject().path(), c.typeName());
    return colored;
}

}  // namespace

TweenHandle Tweens::moveTo(GameObject& o, Vec3 worldPosition, float seconds) {
    // The lambdas keep a raw pointer to the object. Tweens checks owner.alive() before it advances
    // or finishes a tween, so the owner has to be the object they point to.
    return start<ValueTween<Vec3>>(
        TweenOwner(o), duration(seconds), [p = &o] { return p->position(); },
        [p = &o](const Vec3& v) { p->setPosition(v); }, fixedEnd(worldPosition));
}

TweenHandle Tweens::moveLocalTo(GameObject& o, Vec3 localPosition, float seconds) {
    return start<ValueTween<Vec3>>(
        TweenOwner(o), duration(seconds), [p = &o] { return p->localPosition(); },
        [p = &o](const Vec3& v) { p->setLocalPosition(v); }, fixedEnd(localPosition));
}

TweenHandle Tweens::moveLocalAxisTo(GameObject& o, Axis axis, float value, float seconds) {
    return start<ValueTween<float>>(
        TweenOwner(o), duration(seconds),
        [p = &o, axis] {
            Vec3 v = p->localPosition();
            return axisOf(v, axis);
        },
        [p = &o, axis](const float& f) {
            // Reads the position again on every write and replaces one axis: with {1, 2, 3}, axis
            // Y and f = 5 it writes {1, 5, 3}. Tweens on different axes of one object therefore
            // add up instead of overwriting each other.
            Vec3 v = p->localPosition();
            axisOf(v, axis) = f;
            p->setLocalPosition(v);
        },
        fixedEnd(value));
}

TweenHandle Tweens::moveBy(GameObject& o, Vec3 worldOffset, float seconds) {
    // The end depends on the start value: an offset of {0, 2, 0} from a start of {1, 1, 0} ends at
    // {1, 3, 0}.
    return start<ValueTween<Vec3>>(
        TweenOwner(o), duration(seconds), [p = &o] { return p->position(); },
        [p = &o](const Vec3& v) { p->setPosition(v); }, [worldOffset](const Vec3& s) { return s + worldOffset; });
}

TweenHandle Tweens::rotateTo(GameObject& o, Vec3 localEulerDegrees, float seconds) {
    return start<ValueTween<Quat>>(
        TweenOwner(o), duration(seconds), [p = &o] { return p->localRotation(); },
        [p = &o](const Quat& q) { p->setLocalRotation(q); }, fixedEnd(Quat::fromEuler(localEulerDegrees)));
}

TweenHandle Tweens::rotateBy(GameObject& o, Vec3 eulerDegrees, float seconds) {
    // Passes the Euler angles on unconverted, because a quaternion end value could not tell a turn
    // of 720 degrees from no turn at all.
    return start<detail::SpinTween>(TweenOwner(o), o, eulerDegrees, duration(seconds));
}

TweenHandle Tweens::scaleTo(GameObject& o, Vec3 localScale, float seconds) {
    return start<ValueTween<Vec3>>(
        TweenOwner(o), duration(seconds), [p = &o] { return p->localScale(); },
        [p = &o](const Vec3& v) { p->setLocalScale(v); }, fixedEnd(localScale));
}

TweenHandle Tweens::scaleTo(GameObject& o, float uniformScale, float seconds) {
    // The duration is checked in the other overload, so a bad one is logged once.
    return scaleTo(o, Vec3{uniformScale, uniformScale, uniformScale}, seconds);
}

TweenHandle Tweens::colorTo(Component& c, Color color, float seconds) {
    Colored* colored = coloredOf(c, "colorTo");
    if (!colored) return {};
    return start<ValueTween<Color>>(
        TweenOwner(c), duration(seconds), [colored] { return colored->color(); },
        [colored](const Color& v) { colored->setColor(v); }, fixedEnd(color));
}

TweenHandle Tweens::fadeTo(Component& c, float alpha, float seconds) {
    Colored* colored = coloredOf(c, "fadeTo");
    if (!colored) return {};
    // Writes the current colour with a new alpha. colorTo writes the whole colour, so when both
    // run on one component, the one advanced later in the frame decides the alpha.
    return start<ValueTween<float>>(
        TweenOwner(c), duration(seconds), [colored] { return colored->color().a; },
        [colored](const float& a) { colored->setColor(colored->color().withAlpha(a)); }, fixedEnd(alpha));
}

namespace {
// Calling an empty std::function throws, so a missing accessor is refused here instead of failing
// in a later frame.
bool accessorsGiven(const std::function<float()>& get, const std::function<void(float)>& set) {
    if (get && set) return true;
    log().error("tweens: floatTo needs both a getter and a setter; ignored");
    return false;
}
}  // namespace

TweenHandle Tweens::floatTo(GameObject& owner, std::function<float()> get, std::function<void(float)> set,
                            float end, float seconds) {
    if (!accessorsGiven(get, set)) return {};
    // Only the owner's life is watched; anything else that get and set capture must stay valid
    // while the tween runs.
    return start<ValueTween<float>>(
        TweenOwner(owner), duration(seconds), std::move(get),
        [set = std::move(set)](const float& v) { set(v); }, fixedEnd(end));
}

TweenHandle Tweens::floatTo(Component& owner, std::function<float()> get, std::function<void(float)> set, float end,
                            float seconds) {
    if (!accessorsGiven(get, set)) return {};
    return start<ValueTween<float>>(
        TweenOwner(owner), duration(seconds), std::move(get),
        [set = std::move(set)](const float& v) { set(v); }, fixedEnd(end));
}

TweenHandle Tweens::delay(GameObject& owner, float seconds, std::function<void()> fn) {
    // fn is the tween's ordinary completion callback: a plain kill drops it, a kill with complete
    // = true calls it early, and another onComplete() on the returned handle replaces it.
    return start<detail::IdleTween>(TweenOwner(owner), duration(seconds)).onComplete(std::move(fn));
}

TweenHandle Tweens::delay(Component& owner, float seconds, std::function<void()> fn) {
    return start<detail::IdleTween>(TweenOwner(owner), duration(seconds)).onComplete(std::move(fn));
}

Sequence Tweens::sequence() {
    auto s = std::make_shared<detail::SequenceTween>();
    // Taken before the move below, which leaves s null. The handle add() returns is dropped, since
    // it lacks the sequence-building calls.
    std::weak_ptr<detail::SequenceTween> weak = s;
    add(std::move(s), TweenOwner());
    return Sequence(weak);
}

Sequence Tweens::sequence(GameObject& owner) {
    auto s = std::make_shared<detail::SequenceTween>();
    std::weak_ptr<detail::SequenceTween> weak = s;
    add(std::move(s), TweenOwner(owner));
    return Sequence(weak);
}

}  // namespace engine
