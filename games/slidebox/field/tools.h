#pragma once
// Spawning pooled objects from templates, the screen corner in world units,
// comparing points, and timed colour changes.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/routines/routine.h"

#include <string>

namespace engine {
class Image;
class MeshBox;
class SpriteRenderer;
class Text;
class World;
}  // namespace engine

namespace slidebox {

struct Tools {
    // Both x and both y approximately equal.
    static bool IsVectors2DEqual(engine::Vec2 a, engine::Vec2 b);
    // Clones the template at its world position with no rotation, names the
    // clone, puts it under `parent` keeping its world position and leaves it
    // inactive. The template's components are copied (see object_cloner.h).
    static engine::GameObject* SpawnObj(const engine::GameObject& templ, const std::string& name,
                                        engine::GameObject* parent);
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
