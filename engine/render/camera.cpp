/*
 * Converts points between world space, window pixels and viewport coordinates, and finds the main
 * camera. worldToScreenPoint goes through projection, and screenToWorldPoint undoes the same
 * mapping by its own arithmetic, so the two must change together. Cameras join a process-wide list
 * when constructed and leave it when destroyed; both main functions search it.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Every live camera in creation order (Camera::main searches it).
std::vector<Camera*>& liveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Rect& sharedViewport() {
    static Rect viewport{0, 0, 720, 1280};
    return viewport;
}

constexpr const char* kMainCameraName = "Main Camera";

}  // namespace

Camera::Camera() : Component(kDrawRole) { liveCameras().push_back(this); }

Camera::~Camera() {
    auto& cameras = liveCameras();
    // remove keeps the order of the rest, on which the choice of the first camera in main depends.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

void Camera::setViewport(const Rect& viewport) { sharedViewport() = viewport; }
const Rect& Camera::viewport() { return sharedViewport(); }

CameraProjection Camera::projection() const {
    const GameObject& o = gameObject();
    CameraProjection p;
    p.position = o.position();
    Quat rotation = o.rotation();
    p.inverseRotation = rotation.inverse();
    p.rotated = !(rotation == Quat{});
    p.forward = rotation.rotate({0, 0, 1});
    p.viewport = viewport();
    p.pixelsPerUnit = pixelsPerUnit();
    p.orthographic = orthographic;
    p.nearClip = nearClipPlane;
    p.farClip = farClipPlane;
    return p;
}

Vec3 Camera::fromCameraSpace(Vec3 local) const {
    const GameObject& o = gameObject();
    return o.rotation().rotate(local) + o.position();
}

float Camera::pixelsPerUnit() const {
    const Rect& vp = viewport();
    // A viewport 1280 pixels high and a size of 5 give 1280 / 10 = 128 pixels a unit.
    if (orthographic) return orthographicSize > 0 ? vp.h / (2 * orthographicSize) : 1.0f;
    // The clamp keeps the tangent above zero and finite; 60 degrees and 1280 pixels give 640 /
    // 0.577, about 1109.
    float half = std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * kDegToRad / 2);
    return vp.h / 2 / half;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const { return projection().toScreen(world); }

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Rect& vp = viewport();
    float k = pixelsPerUnit();
    // In perspective a pixel spans more of the world the deeper it lies, so the scale grows with
    // screen.z.
    float perPixel = orthographic ? 1 / k : screen.z / k;
    Vec3 v{(screen.x - vp.x - vp.w / 2) * perPixel, (vp.y + vp.h / 2 - screen.y) * perPixel, screen.z};
    return fromCameraSpace(v);
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    Vec3 origin = screenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Orthographic rays are parallel; perspective ones fan out from the camera's position through
    // the pixel's point at depth 1. Either way, distances along the ray count from the near plane.
    Vec3 direction = orthographic ? gameObject().rotation().rotate({0, 0, 1})
                                  : (screenToWorldPoint({screen.x, screen.y, 1}) - gameObject().position());
    return {origin, direction.normalized()};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Rect& vp = viewport();
    Vec3 s = worldToScreenPoint(world);
    // y flips to run up from the bottom edge, and a viewport of no size gives 0 instead of a
    // division by zero.
    return {vp.w > 0 ? (s.x - vp.x) / vp.w : 0, vp.h > 0 ? (vp.y + vp.h - s.y) / vp.h : 0, s.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 p) const {
    const Rect& vp = viewport();
    return screenToWorldPoint({vp.x + p.x * vp.w, vp.y + vp.h - p.y * vp.h, p.z});
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : liveCameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().name() == kMainCameraName) return c;
        // Only a fallback: the search goes on, since a later camera may bear the main name.
        if (!first) first = c;
    }
    return first;
}

Camera* Camera::main(const World& world) {
    Camera* first = nullptr;
    for (Camera* c : liveCameras()) {
        if (!c->isActiveAndEnabled() || &c->gameObject().world() != &world) continue;
        if (c->gameObject().name() == kMainCameraName) return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace engine
