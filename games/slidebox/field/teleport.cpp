/*
 * Wraps the board object of a teleport: the constructor looks up its TeleportBehaviour and trigger
 * box once, and the colour, shake and fade calls are passed on to that behaviour.
 */
#include "games/slidebox/field/teleport.h"

#include "engine/core/log.h"

namespace slidebox {

Teleport::Teleport(engine::GameObject& object) : FieldObject(object) {
    teleportBehav.reset(object.getComponent<TeleportBehaviour>());
    boxColl.reset(object.getComponent<engine::BoxCollider2D>());
    // A missing component is only logged; the pointer stays null, so SetColors, Shake and
    // ChangeTransparency then do nothing and Color gives white.
    if (!teleportBehav) engine::log().error("Cannot find TeleportBehaviour component in obj {}", Name());
    if (!boxColl) engine::log().error("Cannot find BoxCollider2D component in obj {}", Name());
}

engine::Color Teleport::Color() const {
    const TeleportBehaviour* b = teleportBehav.get();
    return b ? b->ColorNormal : engine::Color{1, 1, 1, 1};
}

void Teleport::SetColors(engine::Color colorNormal, engine::Color colorPressed) {
    if (TeleportBehaviour* b = teleportBehav.get()) {
        b->ColorNormal = colorNormal;
        b->ColorPressed = colorPressed;
    }
}

void Teleport::Shake() {
    if (TeleportBehaviour* b = teleportBehav.get()) b->Shake();
}

void Teleport::ChangeTransparency(float alpha, float duration) {
    if (TeleportBehaviour* b = teleportBehav.get()) b->ChangeTransparency(alpha, duration);
}

}  // namespace slidebox
