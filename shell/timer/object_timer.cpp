/*
 * Sums frame times while enabled and deactivates its object on the first frame the sum exceeds
 * ShowTime; an exact match waits another frame.
 */
#include "shell/timer/object_timer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void ObjectTimer::onEnable() { elapsed_ = 0; }

void ObjectTimer::update() {
    elapsed_ += world().time().deltaTime;
    if (elapsed_ > ShowTime) {
        gameObject().setActive(false);
        elapsed_ = 0;
    }
}
