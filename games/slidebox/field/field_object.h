#pragma once
// Field objects: thin wrappers over the scene objects of the board. A
// wrapper never owns its scene object; the field manager's pools keep the
// wrappers for the whole scene and reuse them from level to level.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "games/slidebox/field/enumerations.h"

#include <cstdint>
#include <string>

namespace slidebox {

// A colour of four bytes (0..255 each).
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    engine::Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

class FieldObject {
public:
    explicit FieldObject(engine::GameObject& trans);
    virtual ~FieldObject() = default;
    FieldObject(const FieldObject&) = delete;
    FieldObject& operator=(const FieldObject&) = delete;

    virtual FieldObjectTypes FieldObjType() const = 0;
    // Active in the scene hierarchy (false once the scene object is gone).
    virtual bool IsActive() const;
    // World position.
    virtual engine::Vec3 Pos() const;
    virtual void SetActive(bool active);

    std::string Name() const;
    // The wrapped scene object; null once it has been destroyed.
    engine::GameObject* Trans() const { return trans.get(); }
    engine::Vec3 InitScale() const { return initScale; }
    void SetPos3D(engine::Vec3 position);
    // World x and y; z stays.
    void SetPos2D(engine::Vec2 position);
    void SetPos2D(float x, float y) { SetPos2D(engine::Vec2{x, y}); }
    // Whether both denote the same scene object.
    bool isEqual(const engine::GameObject* other) const;
    bool isEqual(const FieldObject& other) const;

protected:
    engine::Ref<engine::GameObject> trans;
    engine::Vec3 initScale;
};

// A field object drawn by a sprite renderer on its root.
class ColoredObject : public FieldObject {
public:
    explicit ColoredObject(engine::GameObject& trans);

    // The sprite's colour; white without a sprite renderer.
    engine::Color Color() const;
    virtual void SetColor(engine::Color colour);
    virtual void SetColor(Color32 colour);
    engine::SpriteRenderer* SpriteRen() const { return spriteRen.get(); }

protected:
    engine::Ref<engine::SpriteRenderer> spriteRen;
};

}  // namespace slidebox
