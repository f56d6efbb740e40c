#pragma once
// On every square: turns the engine's trigger reports into the two
// process-wide events the square manager listens to. The events outlive the
// scene, so whoever subscribes must unsubscribe when its scene ends.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/di/signal.h"

namespace slidebox {

class SquareCollisionDetector : public engine::Component {
public:
    // (the square's object, the other collider's object)
    using SquareCollide = engine::di::Signal<engine::GameObject&, engine::GameObject&>;
    static inline SquareCollide OnCollideEnter;
    static inline SquareCollide OnCollideExit;

    std::string typeName() const override { return "SquareCollisionDetector"; }
    void onTriggerEnter(engine::Component& other) override;
    void onTriggerExit(engine::Component& other) override;
};

}  // namespace slidebox
