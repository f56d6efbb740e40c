#pragma once
// A teleport: squares that enter it reappear on its partner (the other
// active teleport of the same colour).
#include "engine/physics/collider2d.h"
#include "games/slidebox/field/field_object.h"
#include "games/slidebox/field/teleport_behaviour.h"

namespace slidebox {

class Teleport : public FieldObject {
public:
    explicit Teleport(engine::GameObject& trans);

    FieldObjectTypes FieldObjType() const override { return FieldObjectTypes::Teleport; }
    // The behaviour's ColorNormal (white without a behaviour).
    engine::Color Color() const;
    void SetColors(engine::Color colorNormal, engine::Color colorPressed);
    void Shake();
    void ChangeTransparency(float alpha, float duration);
    TeleportBehaviour* Behaviour() const { return teleportBehav.get(); }
    engine::BoxCollider2D* BoxColl() const { return boxColl.get(); }

private:
    engine::Ref<TeleportBehaviour> teleportBehav;
    engine::Ref<engine::BoxCollider2D> boxColl;
};

}  // namespace slidebox
