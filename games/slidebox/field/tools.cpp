/*
 * Gives the field code its small helpers: approximate point comparison, spawning of inactive
 * objects, a camera corner in world space and colour fades. The ChangeColor overloads all lead to
 * one routine, which steps the colour each frame and stops if its target is gone.
 */
#include "games/slidebox/field/tools.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_box.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "games/slidebox/field/extension_methods.h"

namespace slidebox {

namespace {

// Target and colored are two views of the same component: the Ref tells whether it still exists,
// which the plain pointer cannot, so the Ref is tested after each wait before the pointer is used.
engine::Routine ColorChangeSteps(engine::Ref<engine::Component> target, engine::Colored* colored,
                                 engine::Color end, float duration) {
    if (!target) co_return;
    const engine::Color start = colored->color();
    float t = 0;
    while (t < duration) {
        if (!target) co_return;
        t += target->world().time().deltaTime;
        // The clamp makes the last step land on the end colour. With a duration of 0.1 and frames
        // of 0.04, t runs 0.04, 0.08, 0.12 and the factors are 0.4, 0.8 and 1.
        colored->setColor(engine::lerp(start, end, std::clamp(t / duration, 0.0f, 1.0f)));
        co_await engine::WaitFrames{1};
    }
}

}  // namespace

bool Tools::IsVectors2DEqual(engine::Vec2 a, engine::Vec2 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y);
}

engine::GameObject& Tools::SpawnObj(const ObjectBuilder& build, const std::string& name,
                                    engine::GameObject& parent) {
    // The batch holds the components back until the object is made inactive.
    engine::World::Batch batch(parent.world());
    engine::GameObject& object = build(parent, name);
    object.setRotation({});
    // Must happen before the batch goes out of scope at the return, otherwise the components would
    // wake on an active object.
    object.setActive(false);
    return object;
}

engine::Vec3 Tools::RBCamPos(const engine::World& world) {
    const engine::Camera* camera = engine::Camera::main(world);
    if (!camera) {
        engine::log().error("RBCamPos: there is no main camera");
        return {};
    }
    return camera->viewportToWorldPoint({1, 0, camera->nearClipPlane});
}

engine::Routine Tools::ChangeColor(engine::Image& target, engine::Color colour, float duration) {
    return ColorChangeSteps(engine::Ref<engine::Component>(target), &target, colour, duration);
}
engine::Routine Tools::ChangeColor(engine::Text& target, engine::Color colour, float duration) {
    return ColorChangeSteps(engine::Ref<engine::Component>(target), &target, colour, duration);
}
engine::Routine Tools::ChangeColor(engine::SpriteRenderer& target, engine::Color colour, float duration) {
    return ColorChangeSteps(engine::Ref<engine::Component>(target), &target, colour, duration);
}
engine::Routine Tools::ChangeColor(engine::MeshBox& target, engine::Color colour, float duration) {
    return ColorChangeSteps(engine::Ref<engine::Component>(target), &target, colour, duration);
}

}  // namespace slidebox
