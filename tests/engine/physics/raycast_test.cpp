// 3D ray queries: hits by distance through the box's transform, masks, and
// the rays a camera casts through screen points.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::Vec3;

class RaycastTest : public ::testing::Test {
protected:
    GameObject& box(const std::string& name, Vec3 at, Vec3 size = {1, 1, 1}) {
        GameObject& o = world.createObject(name);
        o.setLocalPosition(at);
        o.addComponent<engine::BoxCollider>().size = size;
        return o;
    }
    std::vector<std::string> names(const std::vector<engine::RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->gameObject().name());
        return out;
    }
    engine::World world;
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
};

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(RaycastTest, HitsComeNearestFirstWithinTheMaskAndDistance) {
    box("Far", {0, 0, 15});
    box("Near", {0, 0, 5}).setLayer(world.addLayer("Glass"));
    box("Middle", {0, 0, 10});
    box("Aside", {3, 0, 7});

    auto all = Physics::raycastAll(world, forward);
    EXPECT_EQ(names(all), (std::vector<std::string>{"Near", "Middle", "Far"}));
    ASSERT_EQ(all.size(), 3u);
    // The near face of a unit box centred at z = 5 lies at 5 - 0.5 = 4.5: distances run to the
    // surface, not to the centre.
    EXPECT_FLOAT_EQ(all[0].distance, 4.5f);
    EXPECT_FLOAT_EQ(all[1].distance, 9.5f);
    expectNear(all[0].point, {0, 0, 4.5f});
    expectNear(all[0].normal, {0, 0, -1});

    auto first = Physics::raycast(world, forward);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider->gameObject().name(), "Near");
    unsigned notGlass = engine::kAllLayers & ~engine::layerMask(world, {"Glass"});
    EXPECT_EQ(Physics::raycast(world, forward, notGlass)->collider->gameObject().name(), "Middle");
    // The face of Far is at 14.5, beyond the limit of 12. With the limit of 4 used below, even the
    // face at 4.5 is out of reach.
    EXPECT_EQ(names(Physics::raycastAll(world, forward, engine::kAllLayers, 12)),
              (std::vector<std::string>{"Near", "Middle"}));
    EXPECT_FALSE(Physics::raycast(world, forward, engine::kAllLayers, 4));
    EXPECT_FALSE(Physics::raycast(world, Ray{{0, 0, 0}, {0, 0, -1}}));  // all of them behind
}

TEST_F(RaycastTest, TheBoxFollowsItsRotationScaleAndCenter) {
    // Long along its local x (4 units), turned so that x points down the world z axis.
    GameObject& beam = box("Beam", {0, 0, 10});
    beam.setLocalScale({4, 1, 1});
    beam.setLocalEulerAngles({0, 90, 0});
    auto hit = Physics::raycast(world, forward);
    ASSERT_TRUE(hit);
    // Once turned, the 4-unit side covers z 8 to 12. Without the turn the face would be at 9.5.
    EXPECT_NEAR(hit->distance, 8, 1e-4f);
    expectNear(hit->normal, {0, 0, -1});

    // From the side it is 1 unit thick.
    auto side = Physics::raycast(world, Ray{{-5, 0, 11}, {1, 0, 0}});
    // At z = 11 this ray would miss an unturned beam, which ends at 10.5. It starts at x = -5 and
    // meets the face at -0.5, hence the 4.5 below.
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->distance, 4.5f, 1e-4f);
    expectNear(side->normal, {-1, 0, 0});

    // A center moves the box in its own (scaled, turned) units: 2 along z.
    GameObject& other = box("Shifted", {5, 0, 0});
    other.getComponent<engine::BoxCollider>()->center = {0.5f, 0, 0};
    other.setLocalScale({4, 1, 1});
    other.setLocalEulerAngles({0, 90, 0});
    // An offset of 0.5 scaled by 4 moves the centre 2 units, toward +z or -z depending on the
    // sense of the rotation. Asking the transform keeps the test independent of that sense.
    float middle = other.transformPoint({0.5f, 0, 0}).z;
    ASSERT_NEAR(std::abs(middle), 2, 1e-4f);
    auto shifted = Physics::raycast(world, Ray{{5, 0, -10}, {0, 0, 1}});
    ASSERT_TRUE(shifted);
    // The box is 4 long, so a ray travelling up z meets it 2 units before its middle.
    EXPECT_NEAR(shifted->point.z, middle - 2, 1e-4f);
}

TEST_F(RaycastTest, RaysFromInsideAndInactiveOrDisabledBoxesDoNotHit) {
    box("Around", {0, 0, 0}, {4, 4, 4});
    // The origin lies inside this 4-unit cube. Around stays in the world, so the later rays must
    // pass it over too.
    EXPECT_FALSE(Physics::raycast(world, forward));

    GameObject& hidden = box("Hidden", {0, 0, 5});
    hidden.setActive(false);
    box("Off", {0, 0, 6}).getComponent<engine::BoxCollider>()->setEnabled(false);
    // A y scale of 0 leaves the box without volume, and it must not be hit although the ray runs
    // within its plane.
    box("Flat", {0, 0, 7}).setLocalScale({1, 0, 1});
    EXPECT_FALSE(Physics::raycast(world, forward));
    hidden.setActive(true);
    EXPECT_EQ(Physics::raycast(world, forward)->collider->gameObject().name(), "Hidden");
}

TEST_F(RaycastTest, AScreenPointRayFindsTheBoxDrawnThere) {
    engine::Camera::setViewport({0, 0, 720, 1280});
    GameObject& cam = world.createObject("Main Camera");
    cam.setLocalPosition({0, 0, -10});
    auto& camera = cam.addComponent<engine::Camera>();
    camera.orthographic = false;
    box("Left", {-2, 0, 0});
    box("Right", {2, 0, 0});

    for (const char* name : {"Left", "Right"}) {
        // Converts from world to screen and back to a ray, so the test depends on the two
        // conversions undoing each other, not on a particular pixel.
        Vec3 screen = camera.worldToScreenPoint(world.find(name)->position());
        auto hit = Physics::raycast(world, camera.screenPointToRay({screen.x, screen.y}));
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(hit->collider->gameObject().name(), name);
    }
    // The middle of the 720 × 1280 viewport looks along x = 0, between Left, which ends at -1.5,
    // and Right, which starts at 1.5.
    EXPECT_FALSE(Physics::raycast(world, camera.screenPointToRay({360, 640})));
}

}  // namespace
