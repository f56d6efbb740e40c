/*
 * Moves one scale value up and down between two bounds, by speed times frame time, so frame rate
 * does not change the pace.
 */
#include "shell/feedback/scale_animate.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void ScaleAnimate::update() {
    if (!OpenState) return;
    float s = gameObject().localScale().x;
    float step = AnimateSpeed * world().time().deltaTime;
    if (growing) {
        s += step;
        // With the defaults, 1.19 plus a step of 0.02 is cut to 1.2 and the next frame shrinks.
        if (s > MaximumSize) {
            s = MaximumSize;
            growing = false;
        }
    } else {
        s -= step;
        if (s < MinimumSize) {
            s = MinimumSize;
            growing = true;
        }
    }
    gameObject().setLocalScale({s, s, s});
}
