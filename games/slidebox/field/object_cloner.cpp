/*
 * Rebuilds a template's object tree in the template's own world. CloneObject makes an inactive
 * root, and CopyInto then works depth first, copying an object's placement and components before
 * it descends into the children. Fields are copied one by one for each component type, so a new
 * type, or a new field of a known type, reaches the clones only once it is added here. The source
 * is only read.
 */
#include "games/slidebox/field/object_cloner.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_box.h"
#include "engine/render/sprite_renderer.h"
#include "games/slidebox/field/teleport_behaviour.h"
#include "games/slidebox/moves/square_collision_detector.h"

#include <typeinfo>

namespace slidebox {

namespace {

void CopyColliderBase(const engine::Collider2D& from, engine::Collider2D& to) {
    to.offset = from.offset;
    to.isTrigger = from.isTrigger;
    to.setEnabled(from.enabled());
}

// Adds to `target` a copy of `c`; false when its type is not one the board uses.
bool CopyTemplateComponent(const engine::Component& c, engine::GameObject& target) {
    // The exact dynamic type is compared, which makes the static_casts below valid. A class
    // derived from a listed one does not match, so it is reported as not copied instead of being
    // reduced to its base.
    const std::type_info& type = typeid(c);
    if (type == typeid(engine::SpriteRenderer)) {
        const auto& from = static_cast<const engine::SpriteRenderer&>(c);
        auto& to = target.addComponent<engine::SpriteRenderer>();
        to.shape = from.shape;
        to.image = from.image;
        to.size = from.size;
        to.pivot = from.pivot;
        to.sortingOrder = from.sortingOrder;
        to.outlineWidth = from.outlineWidth;
        to.outlineColor = from.outlineColor;
        to.setColor(from.color());
        to.setEnabled(from.enabled());
    } else if (type == typeid(engine::MeshBox)) {
        const auto& from = static_cast<const engine::MeshBox&>(c);
        auto& to = target.addComponent<engine::MeshBox>();
        to.size = from.size;
        to.setColor(from.color());
        to.setEnabled(from.enabled());
    } else if (type == typeid(engine::BoxCollider2D)) {
        const auto& from = static_cast<const engine::BoxCollider2D&>(c);
        auto& to = target.addComponent<engine::BoxCollider2D>();
        to.size = from.size;
        CopyColliderBase(from, to);
    } else if (type == typeid(engine::CircleCollider2D)) {
        const auto& from = static_cast<const engine::CircleCollider2D&>(c);
        auto& to = target.addComponent<engine::CircleCollider2D>();
        to.radius = from.radius;
        CopyColliderBase(from, to);
    } else if (type == typeid(TeleportBehaviour)) {
        const auto& from = static_cast<const TeleportBehaviour&>(c);
        auto& to = target.addComponent<TeleportBehaviour>();
        to.flashTime = from.flashTime;
        to.shakeTime = from.shakeTime;
        to.ColorNormal = from.ColorNormal;
        to.ColorPressed = from.ColorPressed;
        to.setEnabled(from.enabled());
    } else if (type == typeid(SquareCollisionDetector)) {
        // Only the enabled flag is carried over; everything else in the detector starts as in a
        // new one.
        target.addComponent<SquareCollisionDetector>().setEnabled(c.enabled());
    } else {
        return false;
    }
    return true;
}

// Expects a freshly created target, since components and children are added and none are replaced.
// The transform values are local: a root copy has no parent, so the source's local position
// becomes its position in the world.
void CopyInto(const engine::GameObject& source, engine::GameObject& target) {
    target.setLayer(source.layer());
    target.setLocalPosition(source.localPosition());
    target.setLocalRotation(source.localRotation());
    target.setLocalScale(source.localScale());
    for (const engine::Component* c : source.components()) {
        // A destroyed component can still be listed here, as can a destroyed child below; neither
        // belongs in the copy.
        if (c->destroyed()) continue;
        if (!CopyTemplateComponent(*c, target))
            engine::log().warn("CloneObject: component {} of {} is not copied", c->typeName(), source.name());
    }
    for (std::size_t i = 0; i < source.childCount(); ++i) {
        const engine::GameObject& child = source.child(i);
        if (child.destroyed()) continue;
        // Created under `target` straight away, so the local transform set by the recursive call
        // is relative to the right parent.
        engine::GameObject& copy = target.world().createObject(child.name(), &target);
        copy.setActive(child.activeSelf());
        CopyInto(child, copy);
    }
}

}  // namespace

// The given name goes to the root alone. Children keep theirs, which lookups by name such as those
// in Square::Init depend on.
engine::GameObject& CloneObject(const engine::GameObject& source, const std::string& name) {
    engine::GameObject& root = source.world().createObject(name);
    // Inactive before any component is added, so none of them wakes on a half-built copy.
    root.setActive(false);
    CopyInto(source, root);
    return root;
}

}  // namespace slidebox
