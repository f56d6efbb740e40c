#pragma once
// Tweens: the world's system that owns and plays every tween and sequence.
//
//   auto& tweens = *world.system<Tweens>();
//   tweens.moveTo(card, {0, 2, 0}, 0.3f).ease(Ease::OutBack).id("deal").onComplete([] { ... });
//   tweens.sequence(star).append(tweens.scaleTo(star, 1.2f, 0.6f))
//                        .append(tweens.scaleTo(star, 1.0f, 0.6f)).loops(kLoopForever);
//   tweens.kill("deal");
//
// Playing: every tween present when the frame's afterUpdate runs advances by
// the frame's (scaled) deltaTime, its first frame included; a tween started
// from a callback during that pass starts with the next frame. Start values
// are read when the delay is over. A duration of 0 lands on the end value at
// the next advance and completes.
//
// Targets: each tween belongs to an object or a component (its owner). When
// the owner is destroyed (or its destruction has been asked for) the tween
// ends silently: no further value, no callback. A tween of an inactive
// object keeps running, as it does in phone engines; kill it when hiding
// the object if that matters.
//
// Rotations: rotateTo turns along the shortest way (quaternion slerp) to the
// local Euler angles given, never more than half a turn per axis set; rotateBy
// turns by any number of degrees about the object's own local axes, so 720
// on z spins twice.
#include "engine/core/world.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;

enum class Axis { X, Y, Z };

class Tweens : public System {
public:
    Tweens();
    ~Tweens() override;

    void afterUpdate(World& world) override;
    // Plays every tween `seconds` further (afterUpdate calls it with the frame time).
    void advance(float seconds);

    // Transform tweens; the object is the owner.
    TweenHandle moveTo(GameObject& object, Vec3 worldPosition, float seconds);
    TweenHandle moveLocalTo(GameObject& object, Vec3 localPosition, float seconds);
    // One axis of the local position; the other two stay free for others to change.
    TweenHandle moveLocalAxisTo(GameObject& object, Axis axis, float value, float seconds);
    // By a world offset from where the object is when the tween begins.
    TweenHandle moveBy(GameObject& object, Vec3 worldOffset, float seconds);
    TweenHandle rotateTo(GameObject& object, Vec3 localEulerDegrees, float seconds);
    TweenHandle rotateBy(GameObject& object, Vec3 eulerDegrees, float seconds);
    TweenHandle scaleTo(GameObject& object, Vec3 localScale, float seconds);
    TweenHandle scaleTo(GameObject& object, float uniformScale, float seconds);

    // Colour tweens for a component implementing engine::Colored (the owner);
    // any other component is logged and gets an inactive handle. fadeTo
    // changes only the alpha and leaves the colour free for others.
    TweenHandle colorTo(Component& colored, Color color, float seconds);
    TweenHandle fadeTo(Component& colored, float alpha, float seconds);

    // Any float, read and written through the given functions, for as long as
    // the owner lives.
    TweenHandle floatTo(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float end,
                        float seconds);
    TweenHandle floatTo(Component& owner, std::function<float()> get, std::function<void(float)> set, float end,
                        float seconds);

    // Calls `fn` after `seconds` unless the owner has gone by then.
    TweenHandle delay(GameObject& owner, float seconds, std::function<void()> fn);
    TweenHandle delay(Component& owner, float seconds, std::function<void()> fn);

    // A new sequence; fill it in the same frame: it plays from the next
    // advance, and an empty one completes at once. With an owner it ends
    // silently when the owner goes (each step also ends with its own target).
    Sequence sequence();
    Sequence sequence(GameObject& owner);

    // Ends every tween and sequence with this id; with complete = true each
    // jumps to its end first and calls its completion. Returns how many ended.
    // Tweens placed inside a sequence are ended through their sequence.
    int kill(const TweenId& id, bool complete = false);
    // The same for every tween and sequence owned by the object or by one of its components.
    int killAll(const GameObject& target, bool complete = false);
    bool isTweening(const TweenId& id) const;
    // Tweens and sequences running (not counting the steps inside sequences).
    std::size_t activeCount() const;
    bool busy() const override { return !playing_.empty() || !added_.empty(); }

private:
    template <class T, class... Args>
    TweenHandle start(detail::TweenOwner owner, Args&&... args);
    TweenHandle add(std::shared_ptr<detail::Tween> tween, detail::TweenOwner owner);
    void end(detail::Tween& tween, bool complete);
    void finish(detail::Tween& tween);
    template <class Match>
    int killWhere(Match match, bool complete);

    std::vector<std::shared_ptr<detail::Tween>> playing_;
    std::vector<std::shared_ptr<detail::Tween>> added_;  // start with the next advance
};

}  // namespace engine
