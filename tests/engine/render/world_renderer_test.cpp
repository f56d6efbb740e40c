#include "engine/render/world_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/box_decal.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_box.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <string>

namespace engine {
namespace {

constexpr Rect kViewport{0, 0, 720, 1280};

Vec2 centroid(const std::vector<Vertex>& v) {
    Vec2 sum;
    for (const Vertex& x : v) sum += x.pos;
    return sum / static_cast<float>(v.size());
}

class WorldRendererTest : public testing::Test {
protected:
    WorldRendererTest() {
        GameObject& o = world.createObject("Main Camera");
        o.setLocalPosition({0, 0, -10});
        camera = &o.addComponent<Camera>();
        camera->orthographicSize = 10;  // 64 px a unit in the 1280 px tall viewport
    }
    void TearDown() override { Camera::setViewport(kViewport); }

    SpriteRenderer& sprite(const char* name, Vec3 position, int order = 0, GameObject* parent = nullptr) {
        GameObject& o = world.createObject(name, parent);
        o.setLocalPosition(position);
        auto& s = o.addComponent<SpriteRenderer>();
        s.sortingOrder = order;
        return s;
    }

    std::vector<std::string> sources(bool withSources = true) {
        out.clear();
        renderWorld(world, kViewport, out, withSources);
        std::vector<std::string> names;
        for (const DrawCommand& c : out.commands) names.push_back(c.source);
        return names;
    }

    World world;
    Camera* camera = nullptr;
    DrawList out;
};

TEST_F(WorldRendererTest, SortsBySortingOrderThenCreationOrder) {
    sprite("Top", {0, 0}, 5);
    sprite("BackA", {1, 0}, -1);
    GameObject& parent = world.createObject("Board");
    sprite("Mid", {0, 1}, 0, &parent);
    sprite("BackB", {2, 0}, -1);
    EXPECT_EQ(sources(), (std::vector<std::string>{"BackA", "BackB", "Board/Mid", "Top"}));
}

TEST_F(WorldRendererTest, SkipsInactiveDisabledDestroyedAndOffscreenSprites) {
    sprite("Shown", {0, 0});
    sprite("Hidden", {0, 0}).gameObject().setActive(false);
    GameObject& off = world.createObject("Off");
    off.setActive(false);
    sprite("UnderInactive", {0, 0}, 0, &off);
    sprite("Disabled", {0, 0}).setEnabled(false);
    world.destroy(sprite("Destroyed", {0, 0}).gameObject());
    sprite("FarAway", {40, 0});
    sprite("Transparent", {0, 0}).setColor({1, 1, 1, 0});
    sprite("BehindCamera", {0, 0, -20});
    EXPECT_EQ(sources(), (std::vector<std::string>{"Shown"}));
}

TEST_F(WorldRendererTest, DrawsWhereTheCameraSaysItIs) {
    Camera::setViewport({0, 0, 1, 1});  // renderWorld replaces it with the frame's viewport
    auto& s = sprite("Piece", {2, -3});
    s.size = {1.5f, 0.5f};
    sources();
    ASSERT_EQ(out.commands.size(), 1u);
    const auto& v = out.commands[0].vertices;
    ASSERT_EQ(v.size(), 6u);
    Vec3 expected = camera->worldToScreenPoint({2, -3, 0});
    EXPECT_NEAR(centroid(v).x, expected.x, 1e-3f);
    EXPECT_NEAR(centroid(v).y, expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(expected.x, 360 + 128);
    float minX = 1e9f, maxX = -1e9f;
    for (const Vertex& x : v) minX = std::min(minX, x.pos.x), maxX = std::max(maxX, x.pos.x);
    EXPECT_NEAR(maxX - minX, 1.5f * 64, 1e-3f);
    // A click at that pixel lands on the sprite's object in the world.
    Vec3 hit = camera->screenToWorldPoint({expected.x, expected.y, 10});
    EXPECT_NEAR(hit.x, 2, 1e-4f);
    EXPECT_NEAR(hit.y, -3, 1e-4f);
}

TEST_F(WorldRendererTest, FollowsRotationScaleAndPivot) {
    auto& s = sprite("Arrow", {0, 0});
    s.size = {2, 1};
    s.pivot = {0, 0.5f};  // the origin sits on the left edge
    s.gameObject().setLocalEulerAngles({0, 0, 90});
    s.gameObject().setLocalScale({2, 2, 1});
    sources();
    ASSERT_EQ(out.commands.size(), 1u);
    // Rotated to point up: 4 units (256 px) above the centre, 2 units wide.
    Vec2 c = centroid(out.commands[0].vertices);
    EXPECT_NEAR(c.x, 360, 1e-3f);
    EXPECT_NEAR(c.y, 640 - 128, 1e-3f);
}

TEST_F(WorldRendererTest, MergesConsecutiveShapesWithoutSources) {
    sprite("A", {0, 0}, 0);
    sprite("B", {1, 0}, 1);
    auto& pic = sprite("Picture", {2, 0}, 2);
    pic.image = ImageData::make(2, 2, std::vector<std::uint8_t>(16, 255));
    sprite("C", {3, 0}, 3).outlineWidth = 0.1f;
    sprite("D", {4, 0}, 4);
    EXPECT_EQ(sources(false).size(), 3u);
    ASSERT_EQ(out.commands[0].kind, DrawCommand::Kind::Triangles);
    EXPECT_EQ(out.commands[0].vertices.size(), 12u);
    EXPECT_EQ(out.commands[1].kind, DrawCommand::Kind::Image);
    EXPECT_NEAR(out.commands[1].rect.w, 64, 1e-3f);
    EXPECT_EQ(out.commands[2].kind, DrawCommand::Kind::Triangles);
    EXPECT_GT(out.commands[2].vertices.size(), 12u) << "C's outline is drawn too";
    for (const DrawCommand& c : out.commands) EXPECT_TRUE(c.source.empty());
    EXPECT_EQ(sources(true).size(), 5u);
}

TEST_F(WorldRendererTest, CamerasDrawInDepthOrderAndHonourTheirLayers) {
    GameObject& second = world.createObject("UI Camera");
    second.setLocalPosition({0, 0, -10});
    auto& overlay = second.addComponent<Camera>();
    overlay.depth = -1;  // draws before the main camera
    int items = world.addLayer("Item");
    overlay.cullingMask = 1u << items;
    auto& item = sprite("Item", {0, 0});
    item.gameObject().setLayer(items);
    sprite("Plain", {0, 0});
    EXPECT_EQ(sources(), (std::vector<std::string>{"Item", "Item", "Plain"}));
}

TEST_F(WorldRendererTest, NothingIsDrawnWithoutACamera) {
    sprite("Shown", {0, 0});
    camera->gameObject().setActive(false);
    EXPECT_TRUE(sources().empty());
}

TEST_F(WorldRendererTest, ABoxShowsItsVisibleFacesShaded) {
    GameObject& box = world.createObject("Cube");
    box.addComponent<MeshBox>().setColor({0.8f, 0.2f, 0.2f, 1});

    // Face-on through the orthographic camera: only the front face.
    sources();
    ASSERT_EQ(out.commands.size(), 1u);
    EXPECT_EQ(out.commands[0].vertices.size(), 6u);

    // Turned and seen in perspective: three faces, each a shade of its own,
    // farthest first.
    box.setLocalEulerAngles({30, 40, 0});
    camera->orthographic = false;
    sources();
    ASSERT_EQ(out.commands.size(), 3u);
    std::set<float> shades;
    for (const DrawCommand& c : out.commands) {
        ASSERT_EQ(c.vertices.size(), 6u);
        EXPECT_EQ(c.source, "Cube");
        shades.insert(c.vertices[0].color.r);
    }
    EXPECT_EQ(shades.size(), 3u);

    // Sprites draw over boxes.
    sprite("Marker", {0, 0, -1});
    EXPECT_EQ(sources().back(), "Marker");
}

// Two thin plates, a near one and a far one, each with a mark on its front
// face and one on its back face: a mark shows only with its face, right after
// it in the painter's order, so the far plate's mark never lands on top of
// the near plate; turned round, the back marks show instead.
TEST_F(WorldRendererTest, DecalsDrawInTheirFacesSlotWhileTheFaceIsTurnedToTheCamera) {
    GameObject& pair = world.createObject("Pair");
    auto plate = [&](const char* name, float z) {
        GameObject& o = world.createObject(name, &pair);
        o.setLocalPosition({0, 0, z});
        o.addComponent<MeshBox>().size = {2, 2, 0.1f};
        for (auto [mark, face, at] : {std::tuple{"Front", BoxFace::NegZ, -0.05f}, {"Back", BoxFace::PosZ, 0.05f}}) {
            GameObject& m = world.createObject(mark, &o);
            m.setLocalPosition({0, 0, at});
            auto& decal = m.addComponent<BoxDecal>();
            decal.face = face;
            decal.shape.shape = Shape::Star;
        }
    };
    plate("Far", 1);
    plate("Near", -1);
    camera->orthographic = false;
    pair.setLocalEulerAngles({10, 0, 0});
    std::vector<std::string> drawn = sources();
    auto at = [&](const std::string& name) { return std::find(drawn.begin(), drawn.end(), name) - drawn.begin(); };
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Pair/Far/Back"), 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Pair/Near/Back"), 0);
    ASSERT_LT(at("Pair/Far/Front"), static_cast<long>(drawn.size()));
    EXPECT_LT(at("Pair/Far/Front"), at("Pair/Near"));
    auto lastOf = [&](const std::string& prefix) {
        long last = -1;
        for (long i = 0; i < static_cast<long>(drawn.size()); ++i)
            if (drawn[i].rfind(prefix, 0) == 0) last = i;
        return last;
    };
    EXPECT_GT(at("Pair/Near/Front"), lastOf("Pair/Far"));
    EXPECT_EQ(at("Pair/Near/Front"), at("Pair/Near") + 1) << "right after the face it marks";
    // The mark is a star (more than a quad's two triangles).
    EXPECT_GT(out.commands[at("Pair/Near/Front")].vertices.size(), 6u);

    pair.setLocalEulerAngles({10, 180, 0});
    drawn = sources();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Pair/Near/Front"), 0);
    EXPECT_GT(at("Pair/Far/Back"), lastOf("Pair/Near"));  // the far plate is the near one now

    // A hidden mark is not drawn; a decal without a box under it neither.
    world.find("Pair/Far/Back")->setActive(false);
    world.createObject("Loose").addComponent<BoxDecal>();
    drawn = sources();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Pair/Far/Back"), 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Loose"), 0);
}

}  // namespace
}  // namespace engine
