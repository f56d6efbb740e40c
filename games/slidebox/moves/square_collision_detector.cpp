/*
 * Passes trigger enter and exit reports on to the matching shared signal, dropping those whose
 * collider is already destroyed or that nobody is subscribed to.
 */
#include "games/slidebox/moves/square_collision_detector.h"

namespace slidebox {

void SquareCollisionDetector::onTriggerEnter(engine::Component& other) {
    if (other.destroyed() || OnCollideEnter.HandlerCount() == 0) return;
    OnCollideEnter.Fire(gameObject(), other.gameObject());
}

void SquareCollisionDetector::onTriggerExit(engine::Component& other) {
    if (other.destroyed() || OnCollideExit.HandlerCount() == 0) return;
    OnCollideExit.Fire(gameObject(), other.gameObject());
}

}  // namespace slidebox
