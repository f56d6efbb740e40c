/*
 * Wraps scene objects behind calls that still work once the object has been destroyed. Methods
 * look the object up through its reference when called: setters then do nothing, and getters
 * return a neutral value such as the zero vector or an empty name. ColoredObject treats the sprite
 * renderer it finds at construction in the same way.
 */
#include "games/slidebox/field/field_object.h"

#include "engine/core/log.h"
#include "games/slidebox/field/extension_methods.h"

namespace slidebox {

// The scale is taken once, at construction, because GenerateCellsGrid multiplies this value and
// not the current scale.
FieldObject::FieldObject(engine::GameObject& object) : trans(object), initScale(object.localScale()) {}

bool FieldObject::IsActive() const {
    const engine::GameObject* o = trans.get();
    return o && o->activeInHierarchy();
}

engine::Vec3 FieldObject::Pos() const {
    const engine::GameObject* o = trans.get();
    return o ? o->position() : engine::Vec3{};
}

void FieldObject::SetActive(bool active) {
    if (engine::GameObject* o = trans.get()) o->setActive(active);
}

std::string FieldObject::Name() const {
    const engine::GameObject* o = trans.get();
    return o ? o->name() : std::string();
}

void FieldObject::SetPos3D(engine::Vec3 position) {
    if (engine::GameObject* o = trans.get()) o->setPosition(position);
}

void FieldObject::SetPos2D(engine::Vec2 position) {
    if (engine::GameObject* o = trans.get()) ExtensionMethods::SetPos2D(*o, position);
}

bool FieldObject::isEqual(const engine::GameObject* other) const {
    const engine::GameObject* o = trans.get();
    // The null test keeps a wrapper whose object is gone from equalling a null pointer or another
    // such wrapper.
    return o && o == other;
}

bool FieldObject::isEqual(const FieldObject& other) const { return isEqual(other.Trans()); }

ColoredObject::ColoredObject(engine::GameObject& object) : FieldObject(object) {
    spriteRen.reset(object.getComponent<engine::SpriteRenderer>());
    if (!spriteRen) engine::log().error("Cannot find SpriteRenderer component in obj {}", Name());
}

engine::Color ColoredObject::Color() const {
    const engine::SpriteRenderer* sprite = spriteRen.get();
    return sprite ? sprite->color() : engine::Color{1, 1, 1, 1};
}

void ColoredObject::SetColor(engine::Color colour) {
    if (engine::SpriteRenderer* sprite = spriteRen.get()) sprite->setColor(colour);
}

void ColoredObject::SetColor(Color32 colour) { SetColor(colour.toColor()); }

}  // namespace slidebox
