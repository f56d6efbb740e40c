#pragma once
// A sequence: tweens and callbacks placed on one timeline, played as a
// single tween (its own delay, loops, easing of the whole timeline, id and
// completion). Tweens inside start (capture their start values) when the
// timeline reaches them, so a step that follows another starts where the
// earlier one ended. Playing backwards (a Yoyo cycle) runs no callbacks.
#include "engine/tween/tween.h"

#include <vector>

namespace engine::detail {

class SequenceTween : public Tween {
public:
    SequenceTween() { ease = Ease::Linear; }

    // Timeline building; false (and a logged error) when the sequence has
    // already started or the tween cannot join it.
    bool append(const std::shared_ptr<Tween>& tween);
    bool join(const std::shared_ptr<Tween>& tween);  // starts with the last one placed
    bool insert(double at, const std::shared_ptr<Tween>& tween);
    bool appendInterval(double seconds);
    bool appendCallback(std::function<void()> fn);
    bool insertCallback(double at, std::function<void()> fn);

    double cycleDuration() const override;

protected:
    void render(double position, bool callbacks) override;
    void cycleStarted(bool forward) override;
    void rewind() override;

private:
    struct Entry {
        double at;
        std::shared_ptr<Tween> tween;   // or
        std::function<void()> callback;
    };

    bool canEdit(const char* what) const;
    bool place(double at, const std::shared_ptr<Tween>& tween);
    void addEntry(Entry entry);
    void seek(double position, bool callbacks);
    bool playable(Tween& child) const;

    std::vector<Entry> entries_;  // by start time; equal times in the order placed
    double length_ = 0;          // end of everything placed, intervals included
    double lastPlacedAt_ = 0;    // where join() puts the next tween
    double cursor_ = -1;         // position shown last; -1 before the cycle starts
};

}  // namespace engine::detail
