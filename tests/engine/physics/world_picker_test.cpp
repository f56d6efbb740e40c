// Pointer events on world objects: when no UI element is under the pointer,
// the runtime routes the event to the object of the topmost 2D collider the
// main camera shows there, else to the nearest 3D box collider on its ray.
#include "engine/backends/headless_backend.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::InputEvent;
using engine::Vec2;

class Tappable : public engine::Component {
public:
    explicit Tappable(std::vector<std::string>& journal) : journal_(journal) {}
    unsigned pointerEvents() const override { return engine::kPointerDown | engine::kPointerClick; }
    void onPointerDown(const engine::PointerEvent&) override { journal_.push_back("down:" + gameObject().name()); }
    void onPointerClick(const engine::PointerEvent&) override { journal_.push_back("click:" + gameObject().name()); }

private:
    std::vector<std::string>& journal_;
};

class WorldPickerTest : public ::testing::Test {
protected:
    WorldPickerTest() : backend({360, 640}), runtime(world, backend) {
        GameObject& cam = world.createObject("Main Camera");
        cam.setLocalPosition({0, 0, -10});
        camera = &cam.addComponent<engine::Camera>();
        runtime.frame(1.0f / 30);  // the camera learns the viewport
    }
    GameObject& target(const std::string& name, engine::Vec3 at) {
        GameObject& o = world.createObject(name);
        o.setLocalPosition(at);
        o.addComponent<engine::BoxCollider2D>();
        o.addComponent<Tappable>(journal);
        return o;
    }
    void tapWorld(engine::Vec3 at) {
        engine::Vec3 s = camera->worldToScreenPoint(at);
        for (auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
            InputEvent e;
            e.kind = kind;
            e.pos = {s.x, s.y};
            backend.inject(e);
            runtime.frame(1.0f / 30);
        }
    }

    std::vector<std::string> journal;
    engine::World world;
    engine::HeadlessBackend backend;
    engine::Runtime runtime;
    engine::Camera* camera = nullptr;
};

TEST_F(WorldPickerTest, TheTopmostColliderUnderThePointerTakesTheTap) {
    target("Below", {0, 0, 0});
    target("Above", {0.2f, 0, 0});
    target("Elsewhere", {3, 0, 0});
    tapWorld({0.1f, 0, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"down:Above", "click:Above"}));
    journal.clear();
    tapWorld({-0.4f, 0, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"down:Below", "click:Below"}));
    journal.clear();
    tapWorld({1.5f, 0, 0});
    EXPECT_TRUE(journal.empty());
}

TEST_F(WorldPickerTest, UiOverTheWorldAndLayersTheCameraDoesNotDrawWin) {
    target("Piece", {0, 0, 0});
    GameObject& hidden = target("Hidden", {2, 0, 0});
    hidden.setLayer(world.addLayer("Offscreen"));
    camera->cullingMask = ~engine::layerMask(world, {"Offscreen"});
    tapWorld({2, 0, 0});
    EXPECT_TRUE(journal.empty());

    // A full-screen UI panel that takes pointer input hides the world below it.
    GameObject& canvas = engine::createCanvas(world, "Canvas").gameObject();
    GameObject& panel = world.createObject("Panel", &canvas);
    engine::placeRect(panel, {0, 0}, {720, 1280});
    panel.addComponent<engine::Image>();
    tapWorld({0, 0, 0});
    EXPECT_TRUE(journal.empty());
    panel.setActive(false);
    tapWorld({0, 0, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"down:Piece", "click:Piece"}));
}

TEST_F(WorldPickerTest, CollidersOfUiObjectsAreNotInTheWorld) {
    target("Piece", {0, 0, 0});
    // A UI card with a collider but nothing drawn that takes the pointer: in
    // world numbers its 100 canvas units would cover the whole view.
    GameObject& canvas = engine::createCanvas(world, "Canvas").gameObject();
    GameObject& card = world.createObject("Card", &canvas);
    engine::placeRect(card, {0, 0}, {100, 100});
    card.addComponent<engine::BoxCollider2D>().size = {100, 100};
    card.addComponent<Tappable>(journal);
    tapWorld({0, 0, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"down:Piece", "click:Piece"}));
    journal.clear();
    tapWorld({2, 1, 0});
    EXPECT_TRUE(journal.empty());
}

// With no 2D collider under the pointer, the nearest 3D box on the camera's
// ray takes the tap (a turned cube is picked where it is drawn); a 2D
// collider there wins over a box.
TEST_F(WorldPickerTest, WithoutA2DColliderTheNearest3DBoxOnTheRayTakesTheTap) {
    auto box = [&](const std::string& name, engine::Vec3 at) -> GameObject& {
        GameObject& o = world.createObject(name);
        o.setLocalPosition(at);
        o.addComponent<engine::BoxCollider>();
        o.addComponent<Tappable>(journal);
        return o;
    };
    box("Far", {0, 0, 3});
    GameObject& near = box("Near", {0, 0, 0});
    near.setLocalEulerAngles({0, 45, 0});
    tapWorld({0.2f, 0, 0});  // both boxes lie on this ray
    EXPECT_EQ(journal, (std::vector<std::string>{"down:Near", "click:Near"}));
    journal.clear();
    tapWorld({0.6f, 0, 0});  // inside the turned box's outline (half-diagonal 0.707), outside its unturned one
    EXPECT_EQ(journal, (std::vector<std::string>{"down:Near", "click:Near"}));
    journal.clear();
    tapWorld({0.9f, 0, 0});
    EXPECT_TRUE(journal.empty());
    target("Flat", {0, 0, 0});
    tapWorld({0, 0, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"down:Flat", "click:Flat"}));
}

}  // namespace
