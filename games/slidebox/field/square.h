#pragma once
// A pushed square: the piece the player taps. Its child "Direction" is the
// arrow it moves along; its child "FlashCircle" glows while it rests on a
// star of its colour.
#include "engine/physics/collider2d.h"
#include "engine/tween/tween_handle.h"
#include "games/slidebox/field/field_object.h"

namespace slidebox {

class Cell;

class Square : public ColoredObject {
public:
    enum class States : std::int32_t { Idle = 0, Moving = 1 };

    // Seconds of half a pulse of the flash circle.
    static constexpr float flashTime = 0.6f;

    explicit Square(engine::GameObject& trans);

    FieldObjectTypes FieldObjType() const override { return FieldObjectTypes::PushedSquare; }

    // Once, when the pool creates the square: reads the arrow and the flash
    // circle, builds the endless pulse and hides the circle.
    void Init();
    // Turns the arrow at once.
    void SetDirection(Direction direction);
    // Turns the arrow with a rotation tween of `duration` seconds.
    void ChangeDirection(Direction direction, float duration);
    void StartFlashing(engine::Color colour);
    void StopFlashing();
    // Position tween to (x, y, own z) over `duration` seconds.
    void MoveTo(engine::Vec3 position, float duration);

    Direction GetDirection() const { return currDirection; }
    float InitFlashAlpha() const { return initFlashAlpha; }
    engine::SpriteRenderer* SpriteRenFlash() const { return spriteRenFlash.get(); }
    engine::SpriteRenderer* SpriteRenDirection() const { return spriteRenDirection.get(); }
    engine::GameObject* FlashCircle() const { return flashCircle.get(); }
    // The square's 2D body: its trigger collider.
    engine::Collider2D* Rigid2D() const { return rigid2D.get(); }

    States State = States::Idle;
    Cell* CellUnder = nullptr;
    Direction DirForTeleport = Direction::Right;
    // Raised each time a level places the square: routines of an earlier
    // placement (a step's end, a star's glow) see it changed and do nothing.
    unsigned PlacementSerial = 0;

private:
    // The arrow, or the first child when "Direction" was not found.
    engine::GameObject* Arrow();

    engine::Ref<engine::GameObject> transDirection;
    engine::Ref<engine::GameObject> flashCircle;
    engine::Ref<engine::SpriteRenderer> spriteRenFlashCircle, spriteRenFlash, spriteRenDirection;
    engine::Ref<engine::Collider2D> rigid2D;
    engine::Sequence seqFlashing;
    engine::Vec2 initFlashScale{1, 1};
    float initFlashAlpha = 1;
    Direction currDirection = Direction::Right;
};

}  // namespace slidebox
