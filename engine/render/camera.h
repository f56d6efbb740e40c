#pragma once
// Camera: looks along its object's +z (the object gives position and
// rotation), with +y up. Orthographic cameras show `orthographicSize` world
// units above and below the centre; perspective ones a vertical field of view.
//
// Screen points are window pixels, x right and y DOWN (as the window's own),
// inside the viewport: the letterboxed content area, shared by every camera.
// The world renderer sets it each frame before drawing, so the conversions
// here always agree with what was drawn.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/ray.h"

namespace engine {

class World;

// A camera's mapping from world points to window pixels, fixed for one frame
// (the world renderer projects thousands of points through it).
struct CameraProjection {
    Vec3 position;
    Quat inverseRotation;  // world -> camera space
    bool rotated = false;  // false: inverseRotation is the identity (the usual 2D camera)
    Vec3 forward;          // world direction the camera looks along
    Rect viewport;
    float pixelsPerUnit = 1;  // orthographic: pixels a world unit; perspective: focal length in pixels
    bool orthographic = true;
    float nearClip = 0.3f, farClip = 1000;

    Vec3 toCameraSpace(Vec3 world) const {
        Vec3 d = world - position;
        return rotated ? inverseRotation.rotate(d) : d;
    }
    // Camera space -> (x, y) window pixels, z = depth.
    Vec3 cameraToScreen(Vec3 v) const {
        float k = orthographic ? pixelsPerUnit : (v.z != 0 ? pixelsPerUnit / v.z : 0.0f);
        return {viewport.x + viewport.w / 2 + v.x * k, viewport.y + viewport.h / 2 - v.y * k, v.z};
    }
    Vec3 toScreen(Vec3 world) const { return cameraToScreen(toCameraSpace(world)); }
};

class Camera : public Component {
public:
    static constexpr DrawRole kDrawRole = DrawRole::Camera;
    using DrawRoleClass = Camera;
    Camera();
    ~Camera() override;
    std::string typeName() const override { return "Camera"; }

    bool orthographic = true;
    float orthographicSize = 5;  // half the view height, world units
    float fieldOfView = 60;      // vertical, degrees (perspective)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0;                // cameras draw in increasing depth
    unsigned cullingMask = ~0u;     // bit n: draws objects on layer n

    // The content area in window pixels (default: 720 × 1280 at the origin).
    static void setViewport(const Rect& viewport);
    static const Rect& viewport();

    // The current mapping (viewport and the object's pose as they are now).
    CameraProjection projection() const;

    // World point -> (x, y) window pixels, z = depth in front of the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;
    // (x, y) window pixels, z = distance in front of the camera -> world point.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // The ray from the near plane through a window pixel.
    Ray screenPointToRay(Vec2 screen) const;
    // Viewport coordinates: (0, 0) bottom left, (1, 1) top right of the content area.
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewportPoint) const;

    // World units to window pixels at one unit in front of an orthographic
    // camera (pixels per unit); for perspective the focal length in pixels.
    float pixelsPerUnit() const;
    // Whether the camera draws objects on `layer`.
    bool seesLayer(int layer) const { return layer < 0 || layer >= 32 || (cullingMask >> layer) & 1u; }

    // The first active camera whose object is named "Main Camera", else the
    // first active camera; null when there is none. The overload with a world
    // looks only at that world's cameras.
    static Camera* main();
    static Camera* main(const World& world);

private:
    // Camera space (x right, y up, z forward) to world space.
    Vec3 fromCameraSpace(Vec3 local) const;
};

}  // namespace engine
