/*
 * Animates a teleport with routines and tweens. The first enable records the scale and collects
 * the sprites, and later enables reuse them. A flashing routine then recolours the lights until
 * canAnim drops or a newer routine replaces it. A fade holds the flashing back for its duration,
 * then starts it again.
 */
#include "games/slidebox/field/teleport_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "games/slidebox/field/extension_methods.h"
#include "games/slidebox/field/tools.h"

namespace slidebox {

namespace {
void CollectChildSprites(engine::GameObject* holder, std::vector<engine::Ref<engine::SpriteRenderer>>& out) {
    if (!holder) return;
    for (engine::GameObject* child : holder->children())
        if (auto* sprite = child->getComponent<engine::SpriteRenderer>()) out.emplace_back(sprite);
}
}  // namespace

void TeleportBehaviour::onEnable() {
    // A zero initScale marks the first enable. FirstRun starts the flashing itself, hence the
    // early return.
    if (initScale == engine::Vec3{0, 0, 0}) {
        FirstRun();
        return;
    }
    // Hiding the object in mid-shake could leave it enlarged, so the recorded scale is put back.
    gameObject().setLocalScale(initScale);
    canAnim = true;
    StartFlashing();
}

void TeleportBehaviour::FirstRun() {
    initScale = gameObject().localScale();
    animSprites.clear();
    strokeSprites.clear();
    CollectChildSprites(ExtensionMethods::FindDeepChild(gameObject(), "Anims"), animSprites);
    for (auto& sprite : animSprites) sprite->setColor(ColorNormal);
    CollectChildSprites(ExtensionMethods::FindDeepChild(gameObject(), "Strokes"), strokeSprites);
    canAnim = true;
    StartFlashing();
}

void TeleportBehaviour::StartFlashing() { startRoutine(Flashing(++flashGeneration_)); }

engine::Routine TeleportBehaviour::Flashing(unsigned generation) {
    std::size_t i = 0;
    if (!canAnim || animSprites.empty()) co_return;
    while (true) {
        if (i >= animSprites.size()) i = 0;
        // A fade shorter than flashTime sets canAnim back to true while the old routine still
        // sleeps; the generation check ends that one, so two never flash together.
        if (!canAnim || generation != flashGeneration_) co_return;
        // Every light is recoloured at each step, so colours changed meanwhile show at the next
        // one.
        for (std::size_t k = 0; k < animSprites.size(); ++k)
            if (animSprites[k]) animSprites[k]->setColor(k == i ? ColorPressed : ColorNormal);
        co_await engine::WaitSeconds{flashTime};
        ++i;
    }
}

void TeleportBehaviour::Shake() {
    auto* tweens = world().system<engine::Tweens>();
    if (!tweens) return;
    tweens->sequence(gameObject())
        .append(tweens->scaleTo(gameObject(), initScale * 1.2f, shakeTime))
        .append(tweens->scaleTo(gameObject(), initScale, shakeTime));
}

void TeleportBehaviour::ChangeTransparency(float alpha, float duration) {
    // Stops the flashing first, since its setColor calls would overwrite the fading colours.
    canAnim = false;
    if (!isActiveAndEnabled()) return;  // routines cannot run on a hidden teleport
    for (auto* list : {&animSprites, &strokeSprites})
        for (auto& sprite : *list)
            if (sprite) startRoutine(Tools::ChangeColor(*sprite, sprite->color().withAlpha(alpha), duration));
    startRoutine(ResumeAfter(duration));
}

engine::Routine TeleportBehaviour::ResumeAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (!canAnim) {
        canAnim = true;
        StartFlashing();
    }
}

}  // namespace slidebox
