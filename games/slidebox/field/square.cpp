/*
 * Drives a square's arrow, flash circle and movement through references to its child objects. Init
 * has to run after construction to find the circle and build the pulse; until then the flash calls
 * do nothing. A turn can be instant or tweened, and both forms set currDirection at once, so
 * GetDirection gives the new direction while the arrow is still turning.
 */
#include "games/slidebox/field/square.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "games/slidebox/field/extension_methods.h"
#include "games/slidebox/field/field_obj_helper.h"

namespace slidebox {

Square::Square(engine::GameObject& object) : ColoredObject(object) {
    rigid2D.reset(object.getComponent<engine::Collider2D>());
    // The square is still built without a collider; Rigid2D then returns null.
    if (!rigid2D) engine::log().error("Cannot find a 2D collider in obj {}", Name());
}

void Square::Init() {
    engine::GameObject* self = trans.get();
    if (!self) return;
    if (engine::GameObject* arrow = self->findChild("Direction")) {
        transDirection.reset(arrow);
        // The angle the arrow already has gives the starting direction, until a level sets one.
        currDirection = FieldObjHelper::GetDirection(arrow->localEulerAngles().z);
        spriteRenDirection.reset(arrow->getComponent<engine::SpriteRenderer>());
    } else {
        engine::log().error("Square {} has no child \"Direction\"", Name());
    }
    engine::GameObject* circle = self->findChild("FlashCircle");
    // The references to the circle stay empty from here on, so StartFlashing and StopFlashing have
    // no effect on this square.
    if (!circle) {
        engine::log().error("Square {} has no child \"FlashCircle\"", Name());
        return;
    }
    flashCircle.reset(circle);
    spriteRenFlashCircle.reset(circle->getComponent<engine::SpriteRenderer>());
    spriteRenFlash = spriteRenFlashCircle;
    initFlashScale = circle->localScale().xy();
    initFlashAlpha = spriteRenFlash ? spriteRenFlash->color().a : 1;
    if (auto* tweens = self->world().system<engine::Tweens>()) {
        const float z = circle->localScale().z;
        // Only x and y pulse: a scale of 0.5 grows to 0.6 and returns, 0.6 seconds each way, so a
        // full pulse takes 1.2 seconds.
        const engine::Vec3 big{initFlashScale.x * 1.2f, initFlashScale.y * 1.2f, z};
        const engine::Vec3 normal{initFlashScale.x, initFlashScale.y, z};
        seqFlashing = tweens->sequence(*circle)
                          .append(tweens->scaleTo(*circle, big, flashTime))
                          .append(tweens->scaleTo(*circle, normal, flashTime))
                          .loops(engine::kLoopForever);
    }
    StopFlashing();
}

// Searches again on each call until something is found, then keeps the result. The fallback child
// is not given to spriteRenDirection, so that can stay null while an arrow exists.
engine::GameObject* Square::Arrow() {
    if (!transDirection) {
        engine::GameObject* self = trans.get();
        if (self && self->childCount() > 0) transDirection.reset(&self->child(0));
    }
    return transDirection.get();
}

void Square::SetDirection(Direction direction) {
    currDirection = direction;
    if (engine::GameObject* arrow = Arrow()) {
        const engine::Vec3 e = arrow->localEulerAngles();
        arrow->setLocalEulerAngles({e.x, e.y, FieldObjHelper::GetAngle(direction)});
    }
}

void Square::ChangeDirection(Direction direction, float duration) {
    // Set before the arrow is looked up, so the logical direction changes even when there is
    // nothing to turn.
    currDirection = direction;
    engine::GameObject* arrow = Arrow();
    if (!arrow) return;
    if (auto* tweens = arrow->world().system<engine::Tweens>()) {
        const engine::Vec3 e = arrow->localEulerAngles();
        tweens->rotateTo(*arrow, {e.x, e.y, FieldObjHelper::GetAngle(direction)}, duration);
    }
}

void Square::StartFlashing(engine::Color colour) {
    engine::GameObject* circle = flashCircle.get();
    if (!circle) return;
    // Showing the circle is enough, since the pulse was built in Init and is not restarted here.
    circle->setActive(true);
    if (engine::SpriteRenderer* sprite = spriteRenFlash.get()) ExtensionMethods::SetRGB(*sprite, colour);
}

void Square::StopFlashing() {
    if (engine::GameObject* circle = flashCircle.get()) circle->setActive(false);
}

// Keeps the square's own z as it is at the call, so the depth of the target position is ignored.
void Square::MoveTo(engine::Vec3 position, float duration) {
    engine::GameObject* self = trans.get();
    if (!self) return;
    if (auto* tweens = self->world().system<engine::Tweens>())
        tweens->moveTo(*self, {position.x, position.y, self->position().z}, duration);
}

}  // namespace slidebox
