// Point queries: which collider lies under a world point, through the
// object's rotation, scale and parents, filtered by layer, topmost first.
#include "physics_fixture.h"

#include <string>

namespace {

using engine::Vec2;
using physics_test::PhysicsTest;

using OverlapPointTest = PhysicsTest;

// Gives the name of the object whose collider is topmost under p, or an empty string for a miss,
// so one comparison covers both outcomes.
std::string nameAt(engine::Physics2D& physics, engine::World& world, Vec2 p, unsigned mask = engine::kAllLayers) {
    engine::Collider2D* hit = physics.overlapPoint(world, p, mask);
    return hit ? hit->gameObject().name() : "";
}

TEST_F(OverlapPointTest, ShapesFollowRotationScaleOffsetAndParents) {
    // 2 × 1 box stretched to 6 × 1, then turned upright: 1 wide, 6 tall around (2, 3).
    auto& tall = boxAt("Tall", {2, 3}, {2, 1});
    tall.setLocalScale({3, 1, 1});
    tall.setLocalEulerAngles({0, 0, 90});
    // Radius 0.5 under scale (2, 1) is 1; its offset (1, 0) becomes (2, 0), turned to (0, 2).
    auto& ring = circleAt("Ring", {-10, 0}, 0.5f);
    ring.getComponent<engine::CircleCollider2D>()->offset = {1, 0};
    ring.setLocalScale({2, 1, 1});
    ring.setLocalEulerAngles({0, 0, 90});
    // A unit box at (1, 0) under a parent at (10, -10) scaled by 2: 2 × 2 around (12, -10).
    auto& parent = world.createObject("Parent");
    parent.setLocalPosition({10, -10, 0});
    parent.setLocalScale({2, 2, 1});
    boxAt("Child", {1, 0}, {1, 1}, &parent);

    struct Case {
        Vec2 point;
        std::string hit;
    };
    // Points lie close to the expected edges. Tall covers x 1.5 to 2.5, so 2.45 hits and 2.6
    // misses, while (4.5, 3) would hit if the turn were ignored. Ring has its centre at (-10, 2)
    // and radius 1: -9.1 is 0.9 away, -8.9 is 1.1, and (-10, 0) would hit if the offset were
    // dropped. Child covers x 11 to 13, and (11, -10) lies exactly on its edge, which counts as
    // inside.
    const Case cases[] = {
        {{2, 5.9f}, "Tall"},    {{2.45f, 0.2f}, "Tall"}, {{2.6f, 3}, ""},       {{4.5f, 3}, ""},
        {{-10, 2}, "Ring"},     {{-9.1f, 2}, "Ring"},    {{-8.9f, 2}, ""},      {{-10, 0}, ""},
        {{12.9f, -9.1f}, "Child"}, {{13.1f, -10}, ""},   {{11, -10}, "Child"},  {{10.9f, -10}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nameAt(physics, world, c.point), c.hit) << "at (" << c.point.x << ", " << c.point.y << ")";
}

TEST_F(OverlapPointTest, LayerMasksChooseAmongStackedColliders) {
    int item = world.addLayer("Item");
    int cells = world.addLayer("Cells");
    // The three boxes coincide and are created from bottom to top, so layer and creation order
    // alone decide which one answers.
    boxAt("Cell", {0, 0}).setLayer(cells);
    boxAt("Piece", {0, 0}).setLayer(item);
    boxAt("Glass", {0, 0});  // Default, created last: on top

    EXPECT_EQ(nameAt(physics, world, {0, 0}), "Glass");
    EXPECT_EQ(nameAt(physics, world, {0, 0}, engine::layerMask(world, {"Item"})), "Piece");
    // The mask filters but does not rank: Piece beats Cell because it was created later.
    EXPECT_EQ(nameAt(physics, world, {0, 0}, engine::layerMask(world, {"Item", "Cells"})), "Piece");
    EXPECT_EQ(nameAt(physics, world, {0, 0}, engine::layerMask(world, {"Cells"})), "Cell");
    // An unknown name adds no bit, and a mask of 0 matches nothing rather than everything.
    EXPECT_EQ(engine::layerMask(world, {"NoSuchLayer"}), 0u);
    EXPECT_EQ(nameAt(physics, world, {0, 0}, engine::layerMask(world, {"NoSuchLayer"})), "");

    std::vector<std::string> all;
    for (engine::Collider2D* c : physics.overlapPointAll(world, {0, 0})) all.push_back(c->gameObject().name());
    EXPECT_EQ(all, (std::vector<std::string>{"Glass", "Piece", "Cell"}));
}

TEST_F(OverlapPointTest, OnlyEnabledCollidersOnActiveObjectsAnswer) {
    auto& below = boxAt("Below", {0, 0});
    auto& above = boxAt("Above", {0, 0});
    auto* collider = above.getComponent<engine::BoxCollider2D>();

    collider->setEnabled(false);
    EXPECT_EQ(nameAt(physics, world, {0, 0}), "Below");
    // Enabling again must bring Above back on top, not file it behind Below.
    collider->setEnabled(true);
    EXPECT_EQ(nameAt(physics, world, {0, 0}), "Above");

    above.setActive(false);
    EXPECT_EQ(nameAt(physics, world, {0, 0}), "Below");
    above.setActive(true);
    world.destroy(above);  // takes effect at the end of the frame, but answers no more now
    EXPECT_EQ(nameAt(physics, world, {0, 0}), "Below");
    // Ends the frame, which completes the destruction, so the reference above must not be used
    // from here on.
    frames();
    EXPECT_EQ(nameAt(physics, world, {0, 0}), "Below");

    world.destroy(below);
    frames();
    EXPECT_EQ(nameAt(physics, world, {0, 0}), "");
    // Checks the count as well, since a query that finds nothing would not reveal a collider left
    // behind.
    EXPECT_EQ(physics.colliderCount(), 0u);
}

TEST(OverlapPointAdoptionTest, CollidersEnabledBeforeThePhysicsSystemAreFound) {
    engine::World world;
    // Enabled while the world has no physics system yet, so the system has to find this collider
    // by itself later.
    world.createObject("Early").addComponent<engine::BoxCollider2D>();
    auto& physics = world.addSystem(std::make_unique<engine::Physics2D>());
    world.createObject("Late").setLocalPosition({5, 0, 0});
    world.find("Late")->addComponent<engine::BoxCollider2D>();
    engine::Collider2D* early = physics.overlapPoint(world, {0, 0});
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->gameObject().name(), "Early");
    EXPECT_NE(physics.overlapPoint(world, {5, 0}), nullptr);
    EXPECT_EQ(physics.colliderCount(), 2u);
}

}  // namespace
