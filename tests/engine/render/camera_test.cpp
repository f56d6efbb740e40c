/*
 * Checks how a camera converts between world, viewport and screen coordinates in both projections,
 * and which camera Camera::main picks. The viewport is static state shared by all cameras, so the
 * fixture sets an off-origin one before a test and puts the 720 x 1280 one back afterwards.
 * Cameras are made as components in the fixture's world and sit at z -10 unless a test moves them,
 * so a point at z 0 has depth 10.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public testing::Test {
protected:
    // The offset (100, 40) makes a conversion that forgets the viewport's origin fail: the centre
    // is (280, 360), not (180, 320).
    void SetUp() override { Camera::setViewport({100, 40, 360, 640}); }
    void TearDown() override { Camera::setViewport({0, 0, 720, 1280}); }

    Camera& makeCamera(const char* name = "Main Camera", Vec3 position = {0, 0, -10}) {
        GameObject& o = world.createObject(name);
        o.setLocalPosition(position);
        return o.addComponent<Camera>();
    }

    World world;
};

TEST_F(CameraTest, OrthographicMapsTheViewOntoTheViewport) {
    Camera& cam = makeCamera();
    cam.orthographicSize = 5;  // 10 units tall in 640 px: 64 px a unit
    expectNear(cam.worldToScreenPoint({0, 0, 0}), {280, 360, 10});
    expectNear(cam.worldToScreenPoint({0, 5, 0}), {280, 40, 10});     // top edge: y grows down
    // x = 280 - 2 * 64 = 152, y = 360 + 5 * 64 = 680, and the depth is 3 - (-10) = 13.
    expectNear(cam.worldToScreenPoint({-2, -5, 3}), {152, 680, 13});  // bottom edge
    // Half the view's width is 5 * 360 / 640 = 2.8125. Viewport y grows up, unlike screen y, so 0
    // is the bottom edge.
    expectNear(cam.viewportToWorldPoint({1, 0, 10}), {2.8125f, -5, 0});
    expectNear(cam.worldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
}

TEST_F(CameraTest, PerspectiveMapsTheFieldOfViewOntoTheViewport) {
    Camera& cam = makeCamera();
    cam.orthographic = false;
    cam.fieldOfView = 90;  // at depth d the view is 2d tall
    expectNear(cam.worldToScreenPoint({0, 0, 0}), {280, 360, 10});
    expectNear(cam.worldToScreenPoint({0, 10, 0}), {280, 40, 10});
    // At depth 20 the view is 40 units tall, 16 px a unit: 360 - 10 * 16 = 200.
    expectNear(cam.worldToScreenPoint({0, 10, 10}), {280, 200, 20});  // farther: nearer the centre
}

TEST_F(CameraTest, ScreenAndWorldRoundTripInBothProjections) {
    Camera& cam = makeCamera("Main Camera", {1.5f, -2, -8});
    cam.gameObject().setLocalEulerAngles({10, -20, 30});
    for (bool orthographic : {true, false}) {
        cam.orthographic = orthographic;
        for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3, -1, 2}, Vec3{-4, 2.5f, -1}}) {
            Vec3 screen = cam.worldToScreenPoint(p);
            EXPECT_GT(screen.z, 0);
            expectNear(cam.screenToWorldPoint(screen), p);

            // The ray through that pixel passes through the point.
            Ray ray = cam.screenPointToRay(screen.xy());
            EXPECT_NEAR(ray.direction.length(), 1, 1e-5f);
            float along = dot(p - ray.origin, ray.direction);
            EXPECT_GT(along, 0);
            expectNear(ray.point(along), p, 2e-3f);
        }
    }
}

TEST_F(CameraTest, MainPrefersTheNamedActiveCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& other = makeCamera("Overlay Camera");
    EXPECT_EQ(Camera::main(), &other);
    Camera& main = makeCamera("Main Camera");
    EXPECT_EQ(Camera::main(), &main);
    EXPECT_EQ(Camera::main(world), &main);
    main.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), &other);
    other.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);

    World elsewhere;
    elsewhere.createObject("Main Camera").addComponent<Camera>();
    // The fixture's own cameras are inactive or disabled by now, and a lookup limited to one world
    // must not fall back on another's.
    EXPECT_EQ(Camera::main(world), nullptr);
}

TEST_F(CameraTest, DestroyedCamerasAreForgotten) {
    {
        World temporary;
        temporary.createObject("Main Camera").addComponent<Camera>();
        EXPECT_NE(Camera::main(), nullptr);
    }
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
