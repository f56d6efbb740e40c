/*
 * Paints the puzzle's faces onto the cube model and lets the pointer turn a model. InitCupe copies
 * the patterns in StageData to marker visibility, so the stage has to exist before it runs. For
 * turning, a press sets isTouch and the last position, each drag event turns the model by the
 * direction moved since then, and release or exit ends it. Clicks are handled apart from this, by
 * a ray cast through the scene.
 */
#include "games/nwbt/cube_controy.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "games/nwbt/data_handler.h"

namespace NWBT {

engine::Ref<CubeControy> CubeControy::nInstace;

void CubeControy::InitCupe() {
    engine::GameObject* model = CubeForm.get();
    DataHandler* data = DataHandler::Instance.get();
    if (!model || !data) return;
    const auto faces = model->children();
    // Faces are numbered from 1 in StageData.cubes but stored from 0 as children.
    for (int f = 1; f <= kFaceCount && f <= static_cast<int>(faces.size()); ++f) {
        const auto found = data->StageData.cubes.find(f);
        const Cells pattern = found == data->StageData.cubes.end() ? nullptr : found->second;
        const auto markers = faces[f - 1]->children();
        // Hides markers as well as showing them, which clears the previous puzzle; a face without
        // a pattern ends up blank.
        for (std::size_t k = 0; k < markers.size(); ++k)
            markers[k]->setActive(pattern && k < pattern->size() && (*pattern)[k] == 1);
    }
}

void RotationControy::awake() {
    if (!WomanModel) engine::log().warn("拖入要旋转的物体");
}

void RotationControy::InitRotation() {
    if (engine::GameObject* model = WomanModel.get()) model->setLocalEulerAngles({0, 0, 0});
}

void RotationControy::onPointerDown(const engine::PointerEvent& e) {
    isTouch = true;
    upVector = e.position;
}

void RotationControy::onPointerUp(const engine::PointerEvent&) {
    isTouch = false;
    upVector = {0, 0};
}

// Drags are ignored from here until the next press, even if the pointer comes back.
void RotationControy::onPointerExit(const engine::PointerEvent&) { isTouch = false; }

void RotationControy::onDrag(const engine::PointerEvent& e) {
    engine::GameObject* model = WomanModel.get();
    if (!isTouch || !model) return;
    const engine::Vec2 at = e.position;  // window pixels, y down
    if (upVector == engine::Vec2{0, 0}) {
        upVector = at;
        return;
    }
    // The axis lies at right angles to the movement: 10 pixels right gives (0, -10, 0). Its length
    // is dropped by normalized(), so the angle depends on frame time and not on distance: 150 ×
    // 0.02 s = 3 degrees.
    const engine::Vec3 axis{upVector.y - at.y, upVector.x - at.x, 0};
    if (axis.x != 0 || axis.y != 0) {
        const float degrees = nSpeek * world().time().deltaTime;
        model->setRotation(engine::Quat::angleAxis(degrees, axis.normalized()) * model->rotation());
    }
    upVector = at;
}

// What lies under the pointer behind the model gets the click too, once each.
void RotationControy::onPointerClick(const engine::PointerEvent& e) {
    engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return;
    const auto hits = engine::Physics::raycastAll(world(), camera->screenPointToRay(e.position), camera->cullingMask);
    for (std::size_t i = 0; i < hits.size() && i < 2; ++i) {
        engine::GameObject* hit = &hits[i].collider->gameObject();
        if (hit == e.target) continue;
        engine::Component* handler = engine::findPointerHandler(hit, engine::kPointerClick);
        // Passing the click to this component again would make onPointerClick call itself without
        // end.
        if (!handler || handler == this) continue;
        engine::PointerEvent passed = e;
        passed.target = hit;
        handler->onPointerClick(passed);
    }
}

}  // namespace NWBT
