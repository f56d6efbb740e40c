#include "engine/tween/tween.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <cmath>
#include <limits>

namespace engine::detail {

TweenOwner::TweenOwner(GameObject& object)
    : bound_(true), token_(object.lifeToken()), object_(&object) {}

TweenOwner::TweenOwner(Component& component)
    : bound_(true), token_(component.lifeToken()), object_(&component.gameObject()), component_(&component) {}

bool TweenOwner::alive() const {
    if (!bound_) return true;
    if (token_.expired()) return false;
    // Still in memory: a destruction asked for this frame ends the tween too,
    // so nothing animates or calls back into an object on its way out.
    if (component_) return !component_->destroyed();
    return !object_->destroyed();
}

bool Tween::infinite() const { return loops < 0 && cycleDuration() > 0; }

long long Tween::cycleCount() const {
    if (cycleDuration() <= 0 || loops <= 1) return 1;
    return loops;
}

double Tween::fullDuration() const {
    if (infinite()) return std::numeric_limits<double>::infinity();
    return delay + cycleDuration() * static_cast<double>(cycleCount());
}

double Tween::completionPoint() const {
    if (!infinite()) return fullDuration();
    return delay + cycleDuration() * static_cast<double>(cycle_ + 1);
}

bool Tween::goTo(double total, bool callbacks) {
    const double previous = elapsed_;
    elapsed_ = total;
    if (total < delay) {
        // Only a sequence playing backwards brings a tween back before its start.
        if (begun_ && total < previous) {
            cycle_ = 0;
            atEnd_ = false;
            render(0, false);
        }
        return false;
    }
    if (!begun_) {
        begun_ = true;
        cycle_ = 0;
        begin();
        cycleStarted(true);
        if (!running()) return false;
    }

    const double length = cycleDuration();
    const bool endless = infinite();
    long long cycle = 0;
    double within = 0;
    if (length > 0) {
        const double position = total - delay;
        // A position exactly on a boundary is the end of the earlier cycle,
        // so the last cycle ends on its end value.
        double index = std::max(0.0, std::ceil(position / length) - 1);
        if (!endless && index >= static_cast<double>(cycleCount())) {
            cycle = cycleCount() - 1;
            within = length;
        } else {
            cycle = static_cast<long long>(std::min(index, 1e15));
            within = std::clamp(position - static_cast<double>(cycle) * length, 0.0, length);
        }
    }

    const bool forward = total >= previous;
    if (cycle != cycle_) {
        if (forward && callbacks && cycle > cycle_) {
            // A frame longer than several cycles plays only the last ones in
            // full; the skip keeps the parity so yoyo direction stays right.
            if (cycle - cycle_ > 3) {
                render(forwardCycle(cycle_) ? length : 0, callbacks);
                if (!running()) return false;
                cycle_ += (cycle - cycle_ - 2) & ~1LL;
            }
            while (cycle_ < cycle) {
                render(forwardCycle(cycle_) ? length : 0, callbacks);
                if (!running()) return false;
                ++cycle_;
                if (loopType == LoopType::Restart) rewind();
                cycleStarted(forwardCycle(cycle_));
                if (!running()) return false;
            }
        } else {
            cycle_ = cycle;
        }
    }

    render(forwardCycle(cycle) ? within : length - within, callbacks);
    if (!running()) return false;
    if (callbacks) call(onUpdate);

    const bool atEnd = !endless && total >= fullDuration();
    const bool reached = atEnd && !atEnd_;
    atEnd_ = atEnd;
    return reached;
}

float checkedSeconds(float seconds, const char* what) {
    if (seconds >= 0) return seconds;
    log().error("tween {} of {} seconds is not allowed; using 0", what, seconds);
    return 0;
}

}  // namespace engine::detail
