#include "engine/tween/tweens.h"

#include "engine/core/log.h"

#include <algorithm>

namespace engine {

using detail::Tween;

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::afterUpdate(World& world) { advance(world.time().deltaTime); }

void Tweens::advance(float seconds) {
    if (!(seconds >= 0)) seconds = 0;
    for (auto& t : added_)
        if (t->running() && !t->inSequence) playing_.push_back(std::move(t));
    added_.clear();

    // Callbacks may start, kill or complete tweens: starting only appends to
    // added_ and ending only changes a state, so walking by index over the
    // tweens present at the start stays valid; the shared_ptr copy keeps the
    // tween alive while its own callbacks run.
    const std::size_t count = playing_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> t = playing_[i];
        if (!t->running() || t->inSequence) continue;
        if (!t->owner.alive()) {
            t->state = Tween::State::Orphaned;
            continue;
        }
        t->busy = true;
        const bool reachedEnd = t->goTo(t->elapsed() + seconds, true);
        t->busy = false;
        if (!t->running()) continue;
        if (t->completeAsked) {
            finish(*t);
        } else if (reachedEnd) {
            t->state = Tween::State::Completed;
            Tween::call(t->onComplete);
        }
    }
    std::erase_if(playing_, [](const auto& t) { return !t->running() || t->inSequence; });
}

void Tweens::finish(Tween& t) {
    // Jump to the end (callbacks passed over run), then complete.
    if (t.owner.alive()) {
        t.busy = true;
        t.goTo(t.completionPoint(), true);
        t.busy = false;
    } else {
        t.state = Tween::State::Orphaned;
    }
    if (!t.running()) return;
    t.state = Tween::State::Completed;
    Tween::call(t.onComplete);
}

void Tweens::end(Tween& t, bool complete) {
    if (!t.running()) return;
    if (!complete) {
        t.state = Tween::State::Killed;
    } else if (t.busy) {
        t.completeAsked = true;  // it is in the middle of a step; completes right after
    } else {
        finish(t);
    }
}

template <class Match>
int Tweens::killWhere(Match match, bool complete) {
    // Collected first: completion callbacks may start new tweens.
    std::vector<std::shared_ptr<Tween>> chosen;
    for (auto* list : {&playing_, &added_})
        for (auto& t : *list)
            if (t->running() && !t->inSequence && match(*t)) chosen.push_back(t);
    int ended = 0;
    for (auto& t : chosen) {
        if (!t->running()) continue;  // ended by an earlier one's callback
        end(*t, complete);
        ++ended;
    }
    return ended;
}

int Tweens::kill(const TweenId& id, bool complete) {
    if (id.empty()) {
        log().warn("tweens: kill with an empty id ends nothing");
        return 0;
    }
    return killWhere([&](const Tween& t) { return t.id == id; }, complete);
}

int Tweens::killAll(const GameObject& target, bool complete) {
    return killWhere([&](const Tween& t) { return t.owner.alive() && t.owner.object() == &target; }, complete);
}

bool Tweens::isTweening(const TweenId& id) const {
    if (id.empty()) return false;
    for (auto* list : {&playing_, &added_})
        for (auto& t : *list)
            if (t->running() && !t->inSequence && t->id == id) return true;
    return false;
}

std::size_t Tweens::activeCount() const {
    std::size_t n = 0;
    for (auto* list : {&playing_, &added_})
        for (auto& t : *list)
            if (t->running() && !t->inSequence) ++n;
    return n;
}

TweenHandle Tweens::add(std::shared_ptr<Tween> tween, detail::TweenOwner owner) {
    tween->owner = std::move(owner);
    TweenHandle handle{std::weak_ptr<Tween>(tween)};
    added_.push_back(std::move(tween));
    return handle;
}

}  // namespace engine
