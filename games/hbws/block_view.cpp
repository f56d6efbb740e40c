#include "games/hbws/block_view.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_box.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hbws {

void BlockView::Turn(float yawDegrees, float pitchDegrees) {
    // A whole turn and more comes back round; the yaw stays small so it keeps its precision.
    yaw = std::remainder(yaw + yawDegrees, 360.0f);
    pitch = std::clamp(pitch + pitchDegrees, kLowestPitch, kHighestPitch);
    if (const engine::GameObject* block = framed_.get(); block && !block->destroyed()) Frame(*block);
}

void BlockView::ResetTurn() {
    pitch = kPitch;
    yaw = kYaw;
}

void BlockView::Frame(const engine::GameObject& block) {
    engine::Camera* camera = gameObject().getComponent<engine::Camera>();
    if (!camera) return;
    framed_.reset(&block);
    std::vector<engine::MeshBox*> boxes;
    block.getComponentsInChildren(boxes, true);
    if (boxes.empty()) return;
    // The sphere around every box's corners.
    engine::Vec3 low{1e30f, 1e30f, 1e30f}, high{-1e30f, -1e30f, -1e30f};
    for (const engine::MeshBox* box : boxes) {
        const engine::Vec3 half = box->size * 0.5f;
        for (int i = 0; i < 8; ++i) {
            const engine::Vec3 p = box->gameObject().transformPoint(
                {(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z});
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
    }
    const engine::Vec3 centre = (low + high) * 0.5f;
    const float radius = (high - low).length() * 0.5f;

    camera->orthographic = false;
    const float referenceHeight = 1280;
    const float focal = referenceHeight / 2 / std::tan(camera->fieldOfView * engine::kDegToRad / 2);
    const engine::Quat rotation = engine::Quat::fromEuler({pitch, yaw, 0});
    const engine::Quat toCamera = rotation.inverse();
    // The block's centre lands on the area's centre, off the camera's axis
    // by the area's offset from the screen's centre. The camera then stands
    // as near as it can with every corner of the block's box inside the area
    // (the corners' extent shrinks as the distance grows).
    const auto fits = [&](float distance) {
        const engine::Vec3 eye{areaCentre.x * distance / focal, areaCentre.y * distance / focal, distance};
        for (int i = 0; i < 8; ++i) {
            const engine::Vec3 corner{(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z};
            const engine::Vec3 v = toCamera.rotate(corner - centre) + eye;
            if (v.z <= 0.01f) return false;
            const float x = v.x * focal / v.z - areaCentre.x, y = v.y * focal / v.z - areaCentre.y;
            if (std::abs(x) > areaSize.x / 2 || std::abs(y) > areaSize.y / 2) return false;
        }
        return true;
    };
    float nearest = radius * 0.5f, farthest = radius * 40;
    for (int i = 0; i < 40; ++i) {
        const float mid = (nearest + farthest) / 2;
        (fits(mid) ? farthest : nearest) = mid;
    }
    const float distance = farthest * margin;
    const engine::Vec3 inCamera{areaCentre.x * distance / focal, areaCentre.y * distance / focal, distance};
    gameObject().setLocalRotation(rotation);
    gameObject().setLocalPosition(centre - rotation.rotate(inCamera));
    camera->nearClipPlane = std::max(0.05f, distance - radius * 2);
    camera->farClipPlane = distance + radius * 2;
}

}  // namespace hbws
