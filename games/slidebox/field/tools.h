#pragma once
// Spawning pooled objects from their builders, the screen corner in world units,
// comparing points, and timed colour changes.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/routines/routine.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class MeshBox;
class SpriteRenderer;
class Text;
class World;
}  // namespace engine

namespace slidebox {

// Builds one object, with its children and components, under `parent` and names it.
using ObjectBuilder = std::function<engine::GameObject&(engine::GameObject& parent, const std::string& name)>;

struct Tools {
    // Both x and both y approximately equal.
    static bool IsVectors2DEqual(engine::Vec2 a, engine::Vec2 b);
    // Builds the object under `parent` at the position the builder gives it,
    // with no rotation, and leaves it inactive: its components first wake
    // when it is activated.
    static engine::GameObject& SpawnObj(const ObjectBuilder& build, const std::string& name,
                                        engine::GameObject& parent);
    // The world point of the main camera's bottom-right viewport corner at
    // the near-clip distance; the origin (logged) without a camera.
    static engine::Vec3 RBCamPos(const engine::World& world);
    // A routine, run by the caller, that moves the target's colour linearly
    // to `colour` over `duration` seconds of frame time, one step a frame,
    // landing exactly on it. A duration of 0 or less changes nothing; a
    // target destroyed meanwhile ends the routine.
    static engine::Routine ChangeColor(engine::Image& target, engine::Color colour, float duration);
    static engine::Routine ChangeColor(engine::Text& target, engine::Color colour, float duration);
    static engine::Routine ChangeColor(engine::SpriteRenderer& target, engine::Color colour, float duration);
    // The mesh's material colour.
    static engine::Routine ChangeColor(engine::MeshBox& target, engine::Color colour, float duration);
};

}  // namespace slidebox
