/*
 * Plays child tweens and callbacks from a time-sorted list by moving a cursor along it. Building
 * calls add entries or length, and are refused once the sequence has begun. During play render()
 * eases the position on the whole timeline, then seek() brings the children to their local times,
 * in list order going forwards and in reverse going backwards.
 */
#include "engine/tween/sequence_tween.h"

#include "engine/core/log.h"

#include <algorithm>

namespace engine::detail {

bool SequenceTween::canEdit(const char* what) const {
    if (!running()) return false;
    if (begun()) {
        log().error("tween sequence: {} after it started playing is ignored", what);
        return false;
    }
    return true;
}

bool SequenceTween::place(double at, const std::shared_ptr<Tween>& tween) {
    if (!canEdit("adding a tween")) return false;
    if (!tween || !tween->running()) {
        log().error("tween sequence: the tween to add has already ended");
        return false;
    }
    if (tween.get() == this || tween->inSequence || tween->begun()) {
        log().error("tween sequence: a tween already playing or in a sequence cannot be added");
        return false;
    }
    if (tween->infinite()) {
        log().warn("tween sequence: an endless tween inside a sequence plays its cycle once");
        // Cut before fullDuration() is read below, so the length counts a single cycle.
        tween->loops = 1;
    }
    tween->inSequence = true;
    addEntry({at, tween, {}});
    lastPlacedAt_ = at;
    length_ = std::max(length_, at + tween->fullDuration());
    return true;
}

void SequenceTween::addEntry(Entry entry) {
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                                [](double at, const Entry& e) { return at < e.at; });
    entries_.insert(pos, std::move(entry));
}

bool SequenceTween::append(const std::shared_ptr<Tween>& tween) { return place(cycleDuration(), tween); }

// Intervals and callbacks do not move lastPlacedAt_: after a 2 s tween at 0 and a 1 s interval,
// join() places at 0 while append() places at 3.
bool SequenceTween::join(const std::shared_ptr<Tween>& tween) { return place(lastPlacedAt_, tween); }

bool SequenceTween::insert(double at, const std::shared_ptr<Tween>& tween) {
    return place(std::max(0.0, at), tween);
}

bool SequenceTween::appendInterval(double seconds) {
    if (!canEdit("adding an interval")) return false;
    length_ = cycleDuration() + std::max(0.0, seconds);
    return true;
}

bool SequenceTween::appendCallback(std::function<void()> fn) { return insertCallback(cycleDuration(), std::move(fn)); }

bool SequenceTween::insertCallback(double at, std::function<void()> fn) {
    if (!canEdit("adding a callback")) return false;
    at = std::max(0.0, at);
    addEntry({at, nullptr, std::move(fn)});
    length_ = std::max(length_, at);
    return true;
}

double SequenceTween::cycleDuration() const {
    // Live, so a step's settings changed after placing still count.
    double length = length_;
    for (const Entry& e : entries_)
        if (e.tween) length = std::max(length, e.at + e.tween->fullDuration());
    return length;
}

bool SequenceTween::playable(Tween& child) const {
    if (!child.running()) return false;
    if (!child.owner.alive()) {
        child.state = State::Orphaned;  // its target went away: it just stops
        return false;
    }
    return true;
}

void SequenceTween::cycleStarted(bool forward) {
    // Below 0, so a callback placed at 0 still counts as passed. A backward cycle keeps the
    // cursor, which lets seek() see the position fall.
    if (forward) cursor_ = -1;
}

void SequenceTween::rewind() {
    seek(0, false);
    cursor_ = -1;
}

void SequenceTween::render(double position, bool callbacks) {
    double length = cycleDuration();
    // An overshooting curve is held inside the timeline: OutBack at half of a 2 s sequence gives
    // about 2.18, clamped to 2.
    if (ease != Ease::Linear && length > 0)
        position = std::clamp(static_cast<double>(evaluateEase(ease, static_cast<float>(position / length))) * length,
                              0.0, length);
    seek(position, callbacks);
}

void SequenceTween::seek(double position, bool callbacks) {
    const double from = cursor_;
    cursor_ = position;
    if (position >= from) {
        // Editing is closed once the sequence has begun, so the entries
        // cannot change while callbacks run.
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!running()) return;  // a callback ended this sequence
            Entry& e = entries_[i];
            if (!e.tween) {
                // Open at the old cursor, closed at the new one: with steps 0.9, 1.0, 1.1 a
                // callback at 1.0 runs once, on the second.
                if (callbacks && e.at > from && e.at <= position) call(e.callback);
                continue;
            }
            if (position < e.at || !playable(*e.tween)) continue;
            // A large step completes a child instead of skipping it: a 2 s tween at 1 gets target
            // 2 when the position jumps to 5.
            double target = std::min(position - e.at, e.tween->fullDuration());
            // A finished child is not shown again, or it would overwrite a later step on the same
            // target. begun() is tested so that a new child at target 0 still starts.
            if (e.tween->begun() && e.tween->elapsed() == target) continue;
            if (e.tween->goTo(target, callbacks) && callbacks && e.tween->running()) call(e.tween->onComplete);
        }
    } else {
        // Backwards, latest first, so the earliest step's start value wins.
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (!e.tween || !e.tween->begun() || !playable(*e.tween)) continue;
            // A position before the child's start clamps to 0, putting its start value back.
            double target = std::clamp(position - e.at, 0.0, e.tween->fullDuration());
            if (e.tween->elapsed() != target) e.tween->goTo(target, false);
        }
    }
}

}  // namespace engine::detail
