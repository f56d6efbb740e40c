/*
 * Turns calls on handles into changes to the tween behind them. Setters go through live(), which
 * gives null once the tween is gone or has ended, and then do nothing. Sequence forwards its
 * building calls to the SequenceTween in the same way, handing over the tweens behind the given
 * handles.
 */
#include "engine/tween/tween_handle.h"

#include "engine/core/log.h"
#include "engine/tween/sequence_tween.h"

namespace engine {

// The state is checked as well as the pointer, because an ended tween can stay in memory until
// advance() removes it from its list.
std::shared_ptr<detail::Tween> TweenHandleBase::live() const {
    auto tween = tween_.lock();
    return tween && tween->running() ? tween : nullptr;
}

void TweenHandleBase::kill() {
    // Only the state changes, so this is allowed from the tween's own callbacks; goTo() checks
    // running() after them and stops.
    if (auto t = live()) t->state = detail::Tween::State::Killed;
}

bool TweenHandleBase::isActive() const { return live() != nullptr; }

void TweenHandleBase::setEase(Ease ease) {
    if (auto t = live()) t->ease = ease;
}

void TweenHandleBase::setDelay(float seconds) {
    if (auto t = live()) t->delay = detail::checkedSeconds(seconds, "delay");
}

void TweenHandleBase::setLoops(int count, LoopType type) {
    auto t = live();
    if (!t) return;
    // Below -1 is logged and plays once, so -3 becomes 1; 0 also becomes 1, but without a log
    // line.
    if (count < kLoopForever) {
        log().error("tween loop count {} is not allowed; playing once", count);
        count = 1;
    }
    t->loops = count == 0 ? 1 : count;
    t->loopType = type;
}

void TweenHandleBase::setId(TweenId id) {
    if (auto t = live()) t->id = std::move(id);
}

void TweenHandleBase::setOnComplete(std::function<void()> fn) {
    if (auto t = live()) t->onComplete = std::move(fn);
}

void TweenHandleBase::setOnUpdate(std::function<void()> fn) {
    if (auto t = live()) t->onUpdate = std::move(fn);
}

namespace {
template <class V>
void applyFrom(const std::shared_ptr<detail::Tween>& t, V value, const char* kind) {
    if (!t) return;
    // Start values are captured once, when the delay has passed, so from() is accepted until then.
    if (t->begun()) {
        log().error("tween from(): the tween has already started; ignored");
        return;
    }
    if (!t->setFrom(value)) log().error("tween from(): this tween takes no {} start value; ignored", kind);
}
}  // namespace

TweenHandle& TweenHandle::from(Vec3 value) {
    applyFrom(live(), value, "vector");
    return *this;
}

TweenHandle& TweenHandle::from(Color value) {
    applyFrom(live(), value, "colour");
    return *this;
}

TweenHandle& TweenHandle::from(float value) {
    applyFrom(live(), value, "number");
    return *this;
}

Sequence::Sequence(std::weak_ptr<detail::SequenceTween> sequence)
    : TweenSetters(std::weak_ptr<detail::Tween>(sequence.lock())) {}

std::shared_ptr<detail::SequenceTween> Sequence::liveSequence() const {
    // The cast is unchecked; it holds because a Sequence is constructed only from a SequenceTween
    // pointer. Null stays null.
    return std::static_pointer_cast<detail::SequenceTween>(live());
}

Sequence& Sequence::append(const TweenHandle& tween) {
    // Locks the given handle directly, not through live(), so append() can receive null or a tween
    // that has already ended.
    if (auto s = liveSequence()) s->append(tween.tween_.lock());
    return *this;
}

Sequence& Sequence::join(const TweenHandle& tween) {
    if (auto s = liveSequence()) s->join(tween.tween_.lock());
    return *this;
}

Sequence& Sequence::insert(float seconds, const TweenHandle& tween) {
    if (auto s = liveSequence()) s->insert(seconds, tween.tween_.lock());
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (auto s = liveSequence()) s->appendInterval(detail::checkedSeconds(seconds, "interval"));
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    if (auto s = liveSequence()) s->appendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::insertCallback(float seconds, std::function<void()> fn) {
    if (auto s = liveSequence()) s->insertCallback(seconds, std::move(fn));
    return *this;
}

float Sequence::duration() const {
    auto s = liveSequence();
    return s ? static_cast<float>(s->cycleDuration()) : 0.0f;
}

}  // namespace engine
