/*
 * Builds the board's objects from code and hands the builders to the field manager's settings.
 * Each builder creates a named object under the given parent, adds sprites or a mesh, and, except
 * for cells, a trigger box. Sorting orders layer the board: fixtures use 2 to 4 and squares 9 to
 * 11, so a moving square is drawn over whatever it crosses.
 */
#include "games/slidebox/field/templates.h"

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_box.h"
#include "engine/render/sprite_renderer.h"
#include "games/slidebox/field/teleport_behaviour.h"
#include "games/slidebox/moves/square_collision_detector.h"

#include <cmath>
#include <memory>
#include <string>

namespace slidebox {

namespace {

// A square's trigger reaches 0.4 from its centre and a fixture's 0.2, so along a row they meet
// only when the centres are within 0.6. A square resting one cell away, at distance 1, does not
// touch the fixture.
constexpr float kTriggerSize = 0.4f;  // fixtures; a square's trigger is 0.8
// Arrows point up (+y) at z angle 0, as the board's angles mean "Up".
constexpr float kArrowUp = 90;

// Returns the new sprite so that the caller can set what only its own shape uses, such as a corner
// radius, an arrow's angle or a ring's thickness.
engine::SpriteRenderer& AddSprite(engine::GameObject& o, engine::Shape shape, engine::Vec2 size, int order,
                                  engine::Color colour = {1, 1, 1, 1}) {
    auto& sprite = o.addComponent<engine::SpriteRenderer>();
    sprite.shape.shape = shape;
    sprite.size = size;
    sprite.sortingOrder = order;
    sprite.setColor(colour);
    return sprite;
}

void AddTrigger(engine::GameObject& o, float size) {
    auto& box = o.addComponent<engine::BoxCollider2D>();
    box.size = {size, size};
    box.isTrigger = true;
}

engine::GameObject& BuildSquare(engine::GameObject& parent, const std::string& name) {
    engine::World& world = parent.world();
    engine::GameObject& square = world.createObject(name, &parent);
    AddSprite(square, engine::Shape::RoundedRect, {0.9f, 0.9f}, 10).shape.cornerRadius = 0.2f;
    AddTrigger(square, 0.8f);
    square.addComponent<SquareCollisionDetector>();
    engine::GameObject& arrow = world.createObject("Direction", &square);
    AddSprite(arrow, engine::Shape::Arrow, {0.55f, 0.55f}, 11).shape.angle = kArrowUp;
    engine::GameObject& flash = world.createObject("FlashCircle", &square);
    // Wider than the 0.9 body and one order below it, so the circle shows as a translucent rim
    // around the square.
    AddSprite(flash, engine::Shape::Circle, {1.25f, 1.25f}, 9, {1, 1, 1, 0.6f});
    return square;
}

// Cells get a mesh and no trigger, so they take no part in trigger contacts.
engine::GameObject& BuildCell(engine::GameObject& parent, const std::string& name, const Material& empty) {
    engine::GameObject& cell = parent.world().createObject(name, &parent);
    auto& mesh = cell.addComponent<engine::MeshBox>();
    mesh.size = {1, 1, 0.2f};
    mesh.setColor(empty.color);
    return cell;
}

engine::GameObject& BuildDirChanger(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& changer = parent.world().createObject(name, &parent);
    AddSprite(changer, engine::Shape::Arrow, {0.7f, 0.7f}, 3).shape.angle = kArrowUp;
    AddTrigger(changer, kTriggerSize);
    return changer;
}

engine::GameObject& BuildColorChanger(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& changer = parent.world().createObject(name, &parent);
    auto& drop = AddSprite(changer, engine::Shape::Circle, {0.5f, 0.5f}, 3);
    drop.outlineWidth = 0.06f;
    drop.outlineColor = {1, 1, 1, 0.9f};
    AddTrigger(changer, kTriggerSize);
    return changer;
}

engine::GameObject& BuildStar(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& star = parent.world().createObject(name, &parent);
    AddSprite(star, engine::Shape::Star, {0.8f, 0.8f}, 2).shape.innerRatio = 0.45f;
    AddTrigger(star, kTriggerSize);
    return star;
}

engine::GameObject& BuildTeleport(engine::GameObject& parent, const std::string& name) {
    engine::World& world = parent.world();
    engine::GameObject& teleport = world.createObject(name, &parent);
    // The trigger and the behaviour must sit on this root object, because Teleport looks for both
    // there and not in the children.
    AddTrigger(teleport, kTriggerSize);
    auto& behaviour = teleport.addComponent<TeleportBehaviour>();
    behaviour.flashTime = 0.12f;
    behaviour.shakeTime = 0.1f;
    // TeleportBehaviour::FirstRun finds "Strokes" and "Anims" by these names and takes sprites
    // from their direct children only. Renaming a holder or nesting the sprites deeper would leave
    // them out of the flashing and fading.
    engine::GameObject& strokes = world.createObject("Strokes", &teleport);
    engine::GameObject& ring = world.createObject("Ring", &strokes);
    AddSprite(ring, engine::Shape::Ring, {0.86f, 0.86f}, 3, {0.18f, 0.2f, 0.26f, 1}).shape.thickness = 0.07f;
    engine::GameObject& anims = world.createObject("Anims", &teleport);
    constexpr int kLights = 8;
    for (int i = 0; i < kLights; ++i) {
        engine::GameObject& light = world.createObject("Light" + std::to_string(i), &anims);
        // Light 0 is at 90 degrees, the top; light 2 is at 0, the right; light 4 is at -90, the
        // bottom. The float factor keeps the division from truncating when the light count does
        // not divide 360.
        const float angle = 90.0f - 360.0f * i / kLights;  // clockwise from the top
        light.setLocalPosition({0.29f * std::cos(angle * engine::kDegToRad), 0.29f * std::sin(angle * engine::kDegToRad), 0});
        AddSprite(light, engine::Shape::Circle, {0.15f, 0.15f}, 4);
    }
    return teleport;
}

}  // namespace

void SetBoardTemplates(GameFieldManager::Settings& settings) {
    settings.emptyCellMat = std::make_shared<Material>(Material{"EmptyCell", {0.86f, 0.89f, 0.94f, 1}});
    settings.blockedCellMat = std::make_shared<Material>(Material{"BlockedCell", {0.27f, 0.3f, 0.37f, 1}});
    settings.squareBuilder = BuildSquare;
    // The capture shares ownership of the material, so it lives as long as the builder does, and
    // it must come after emptyCellMat is set. The explicit return type keeps the result a
    // reference; a deduced one would be a copy.
    settings.cellBuilder = [empty = settings.emptyCellMat](engine::GameObject& parent,
                                                           const std::string& name) -> engine::GameObject& {
        return BuildCell(parent, name, *empty);
    };
    settings.dirChangerBuilder = BuildDirChanger;
    settings.colorChangerBuilder = BuildColorChanger;
    settings.starBuilder = BuildStar;
    settings.teleportBuilder = BuildTeleport;
}

}  // namespace slidebox
