/*
 * Moves a component through its lifecycle and ticks its routines. The awake, enable and disable
 * steps check the state flags and set their own before calling the hook, so a hook that re-enters
 * them finds the step already taken. Disabling ends the routines, and an epoch counter tells code
 * that is in the middle of running one that this has happened.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

World& Component::world() const { return object_->world(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && !destroyRequested_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) runEnable();
    else runDisable();
}

void Component::runAwake() {
    if (awoken_ || destroyRequested_ || !object_->activeInHierarchy()) return;
    awoken_ = true;
    awake();
}

void Component::runEnable() {
    if (!awoken_ || !enabled_ || enabledCalled_ || destroyRequested_ || !object_->activeInHierarchy()) return;
    enabledCalled_ = true;
    onEnable();
}

void Component::runDisable() {
    if (!enabledCalled_) return;
    enabledCalled_ = false;
    // Routines end before the hook runs, so onDisable sees none of them.
    stopAllRoutines();
    onDisable();
}

void Component::runStart() {
    started_ = true;
    start();
}

void Component::runUpdate() { update(); }
void Component::runLateUpdate() { lateUpdate(); }

void Component::runDestroy() {
    runDisable();
    stopAllRoutines();
    if (awoken_) onDestroy();
}

void Component::startRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        log().warn("a routine was started on the inactive component {} of {}; it does not run", typeName(),
                   object_ ? object_->path() : std::string("?"));
        return;
    }
    // The frame is recorded so that runRoutines skips this routine once: started in frame 7, it
    // first ticks in frame 8.
    long frame = world().time().frameCount;
    long epoch = routineEpoch_;
    routine.begin();
    // The routine's first part may have disabled this component, which ends its routines.
    if (routine.done() || epoch != routineEpoch_ || !isActiveAndEnabled()) return;
    routines_.push_back({std::move(routine), frame});
}

void Component::stopAllRoutines() {
    ++routineEpoch_;
    // The list is moved out first, so destructors in the coroutine frames that reach this
    // component find it empty.
    auto ending = std::move(routines_);
    routines_.clear();
    // `ending` goes out of scope here: the coroutine frames are destroyed.
}

void Component::runRoutines(float dt, long frame) {
    if (routines_.empty()) return;
    // Ticking works on a moved-out list, because a routine may start another, and that push would
    // otherwise invalidate this loop.
    auto running = std::move(routines_);
    routines_.clear();
    long epoch = routineEpoch_;
    std::vector<RunningRoutine> kept;
    kept.reserve(running.size());
    for (auto& r : running) {
        // A routine started during this frame has already run its first part.
        if (r.startedFrame == frame || r.routine.tick(dt)) kept.push_back(std::move(r));
        // Returning destroys both local lists and with them the stopped routines; those started
        // after the stop remain in routines_.
        if (epoch != routineEpoch_) return;  // stopped from inside a routine
    }
    for (auto& r : routines_) kept.push_back(std::move(r));  // started while ticking
    routines_ = std::move(kept);
}

}  // namespace engine
