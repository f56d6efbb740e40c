/*
 * Shows the puzzle's cube and lets the player turn it. InitCupe switches the star markers to match
 * the stage, so the stage must exist before it runs. For turning, the pointer handlers only gather
 * travel while the model is held, and update spends it once a frame as a single rotation. A click
 * is also handed on to what the ray finds behind the model.
 */
#include "games/nwbt/cube_controy.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "games/nwbt/data_handler.h"

#include <algorithm>

namespace NWBT {

engine::Ref<CubeControy> CubeControy::nInstace;

void CubeControy::InitCupe() {
    engine::GameObject* model = CubeForm.get();
    DataHandler* data = DataHandler::Instance.get();
    if (!model || !data) return;
    model->setLocalEulerAngles(startAngles);
    const auto faces = model->children();
    // Stage faces count from 1 and children from 0: face 3 uses cubes[3] and child 2. A face
    // without a pattern, or a marker past its end, is hidden.
    for (int f = 1; f <= kFaceCount && f <= static_cast<int>(faces.size()); ++f) {
        const auto found = data->StageData.cubes.find(f);
        const Cells pattern = found == data->StageData.cubes.end() ? nullptr : found->second;
        const auto markers = faces[f - 1]->children();
        for (std::size_t k = 0; k < markers.size(); ++k)
            markers[k]->setActive(pattern && k < pattern->size() && (*pattern)[k] == 1);
    }
}

void RotationControy::awake() {
    if (!WomanModel) engine::log().warn("拖入要旋转的物体");
}

// Turns to zero angles, not to CubeControy's startAngles.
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

// Leaving the model ends the turn; drags are then ignored until the next press.
void RotationControy::onPointerExit(const engine::PointerEvent&) { isTouch = false; }

void RotationControy::onDrag(const engine::PointerEvent& e) {
    engine::GameObject* model = WomanModel.get();
    if (!isTouch || !model) return;
    const engine::Vec2 at = e.position;  // window pixels, y down
    // With no earlier position this move only sets one; otherwise the whole distance from the
    // window's corner would count as travel.
    if (upVector == engine::Vec2{0, 0}) {
        upVector = at;
        return;
    }
    // A mouse reports many moves a frame: they add up to one turn (update).
    travel_ = travel_ + (at - upVector);
    upVector = at;
}

void RotationControy::update() {
    const engine::Vec2 moved = travel_;
    // Cleared before the early return, so unused travel never spills into a later frame.
    travel_ = {0, 0};
    engine::GameObject* model = WomanModel.get();
    if (!model || (moved.x == 0 && moved.y == 0)) return;
    const engine::Rect& view = engine::Camera::viewport();
    // Scales travel to a view 1280 high: in a view 640 high each pixel counts twice.
    const float toReference = view.h > 0 ? 1280.0f / view.h : 1.0f;
    // At 150 degrees a second and a frame of 0.02 s the limit is 3 degrees: 4 reference pixels
    // turn 2 degrees, 10 would give 5 and are held to 3.
    const float degrees =
        std::min(nSpeek * world().time().deltaTime, kDegreesPerPixel * moved.length() * toReference);
    // The axis across the drag: (upVector.y − y, upVector.x − x, 0) summed over the frame.
    const engine::Vec3 axis{-moved.y, -moved.x, 0};
    // Multiplying on the left turns about fixed axes, not the model's own already turned ones.
    model->setRotation(engine::Quat::angleAxis(degrees, axis.normalized()) * model->rotation());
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
        // A handler found for the hit may be this component itself; passing the click to it would
        // recurse.
        if (!handler || handler == this) continue;
        engine::PointerEvent passed = e;
        passed.target = hit;
        handler->onPointerClick(passed);
    }
}

}  // namespace NWBT
