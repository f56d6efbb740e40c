/*
 * Places a marker and keeps it pulsing by a chain of tween sequences: each one that completes
 * calls pulse() again, and pulse() ends the chain when the marker is inactive.
 */
#include "shell/feedback/ts_anima.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

engine::Ref<TSAnima> TSAnima::nInstace;

void TSAnima::awake() { nInstace.reset(this); }

void TSAnima::StarAnima(engine::Vec3 nPosition) {
    engine::GameObject& marker = gameObject();
    // Only x and y follow the point, a y of 3 giving 2.5; z is kept, so the marker stays at its
    // depth.
    marker.setPosition({nPosition.x, nPosition.y - kBelow, marker.position().z});
    // A marker placed is a marker shown; the cycle of an earlier placement
    // ends here so two pulses never fight over the scale.
    marker.setActive(true);
    if (auto* tweens = world().system<engine::Tweens>()) tweens->killAll(marker);
    pulse();
}

void TSAnima::CloseAnima() { gameObject().setActive(false); }

void TSAnima::pulse() {
    engine::GameObject& marker = gameObject();
    if (!marker.activeInHierarchy()) return;
    auto* tweens = world().system<engine::Tweens>();
    if (!tweens) {
        engine::log().warn("hint marker '{}' cannot pulse without the tween system", marker.path());
        return;
    }
    // The callback may run after this component is gone, so it holds a Ref and tests it.
    engine::Ref<TSAnima> self(this);
    // The first half starts from the current scale, which is 2 after a full cycle.
    tweens->sequence(marker)
        .append(tweens->scaleTo(marker, 1.0f, kHalfPulse).ease(engine::Ease::Linear))
        .append(tweens->scaleTo(marker, 2.0f, kHalfPulse).ease(engine::Ease::Linear))
        .onComplete([self] {
            if (auto* s = self.get()) s->pulse();
        });
}
