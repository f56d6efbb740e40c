// The swipe detector driven by real pointer input: a world item with a box
// collider on the layer "Item" under the centre of the screen, the detector
// on a panel over the play area; and pieces that live on a canvas, in a
// scaled board, in windows that letterbox the content.
#include "engine/physics/physics2d.h"
#include "engine/ui/canvas.h"
#include "shell/feedback/ui_item_move.h"
#include "shell/hub/hub_scene.h"
#include "shell/ui/widgets.h"
#include "tests/shell/feedback/feedback_stage.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using engine::Vec2;

constexpr Vec2 kCentre{360, 640};  // reference pixels, y down: the item's centre

// The main camera shows 10 world units over 1280 pixels, so the unit box at
// the origin covers the centre ± 64 pixels.
void BuildSwipeScene(engine::World& world) {
    BuildMainCamera(world);
    int itemLayer = world.addLayer("Item");
    engine::GameObject& item = world.createObject("Piece");
    item.setLayer(itemLayer);
    item.addComponent<engine::BoxCollider2D>().size = {1, 1};
    engine::GameObject& plain = world.createObject("Plain");  // a collider on another layer
    plain.setLocalPosition({2, 0, 0});
    plain.addComponent<engine::BoxCollider2D>().size = {1, 1};

    auto& canvas = engine::createCanvas(world, "Canvas", 0);
    auto& board = widgets::rect(canvas.gameObject(), "Board", {0, 0}, {720, 1280}, {0, 0, 0, 0});
    board.gameObject().addComponent<UIItemMove>();
}

class UIItemMoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = feedback_testing::AppWithScene(BuildSwipeScene);
        detector = app->world().find("Canvas/Board")->getComponent<UIItemMove>();
        ASSERT_NE(detector, nullptr);
        detector->OnMove().clear();
        detector->OnMove().add([this](engine::GameObject& o, UIMoveType t) { moves.emplace_back(o.name(), t); });
    }
    // A swipe by (dx, dy) in screen pixels with y up, from `from` (reference pixels, y down).
    void swipe(float dx, float dy, Vec2 from = kCentre) { app->drag(from, {from.x + dx, from.y - dy}); }

    std::unique_ptr<testing_support::TestApp> app;
    UIItemMove* detector = nullptr;
    std::vector<std::pair<std::string, UIMoveType>> moves;
};

struct SwipeCase {
    float dx, dy;
    UIMoveType expected;
};

TEST_F(UIItemMoveTest, MainAxisOfTheSwipeGivesTheDirection) {
    const SwipeCase cases[] = {
        {30, -30, UIMoveType::Right},  // a tie counts as horizontal
        {10, -40, UIMoveType::Down},
        {-30, 10, UIMoveType::Left},
        {5, 40, UIMoveType::Up},
        {-25, -25, UIMoveType::Left},
        {0, -1, UIMoveType::Down},
    };
    for (const auto& c : cases) {
        moves.clear();
        swipe(c.dx, c.dy);
        ASSERT_EQ(moves.size(), 1u) << "swipe " << c.dx << ", " << c.dy;
        EXPECT_EQ(moves[0].first, "Piece");
        EXPECT_EQ(moves[0].second, c.expected) << "swipe " << c.dx << ", " << c.dy << " gave " << ToString(moves[0].second);
    }
}

TEST_F(UIItemMoveTest, PressPositionIsKeptInScreenPixelsWithYUp) {
    swipe(0, 0, {100, 200});
    EXPECT_EQ(detector->start_pos, (Vec2{100, 1280 - 200}));
    EXPECT_FALSE(detector->move_obj);
}

TEST_F(UIItemMoveTest, ReleaseAtThePressFiresNothing) {
    swipe(0, 0);
    EXPECT_TRUE(detector->move_obj);
    EXPECT_TRUE(moves.empty());
}

TEST_F(UIItemMoveTest, PressAwayFromAnItemOrOnAnotherLayerFiresNothing) {
    swipe(40, 0, {kCentre.x - 200, kCentre.y});  // empty space
    swipe(40, 0, {kCentre.x + 256, kCentre.y});  // the collider on the default layer
    EXPECT_TRUE(moves.empty());
    EXPECT_FALSE(detector->move_obj);
}

TEST_F(UIItemMoveTest, ANewPressForgetsTheItemOfTheLastOne) {
    swipe(0, 0);
    ASSERT_TRUE(detector->move_obj);
    swipe(40, 0, {kCentre.x - 200, kCentre.y});
    EXPECT_TRUE(moves.empty());
}

// A board panel scaled by 2 holds the detector and two image pieces: "Piece"
// on the layer "Item" at local (50, 25), canvas (100, -50), reference pixels
// (460, 690); "Plain" on the default layer at reference (260, 690). No camera:
// canvas items need none.
constexpr Vec2 kCanvasPiece{460, 690}, kCanvasPlain{260, 690};

void BuildCanvasSwipeScene(engine::World& world) {
    int itemLayer = world.addLayer("Item");
    auto& canvas = engine::createCanvas(world, "Canvas", 0);
    auto& board = widgets::rect(canvas.gameObject(), "Board", {0, -100}, {360, 360}, {0, 0, 0, 0});
    board.gameObject().setLocalScale({2, 2, 1});
    board.gameObject().addComponent<UIItemMove>();
    auto& piece = widgets::rect(board.gameObject(), "Piece", {50, 25}, {40, 40}, {1, 1, 1, 1});
    piece.gameObject().setLayer(itemLayer);
    piece.gameObject().addComponent<engine::BoxCollider2D>().size = {40, 40};
    auto& plain = widgets::rect(board.gameObject(), "Plain", {-50, 25}, {40, 40}, {1, 1, 1, 1});
    plain.gameObject().addComponent<engine::BoxCollider2D>().size = {40, 40};
}

TEST(UIItemMoveOnCanvasTest, SwipesOnCanvasPiecesAtAnyWindowSize) {
    struct Window {
        int width, height;
    };
    // The reference size, a square window (bars left and right), a wide one,
    // a small one and a tall one (bars above and below).
    const Window windows[] = {{720, 1280}, {1000, 1000}, {1280, 720}, {360, 640}, {400, 1200}};
    const SwipeCase swipes[] = {
        {30, -30, UIMoveType::Right}, {10, -40, UIMoveType::Down}, {-30, 10, UIMoveType::Left}, {5, 40, UIMoveType::Up}};
    for (const Window& w : windows) {
        SCOPED_TRACE(testing::Message() << "window " << w.width << "x" << w.height);
        auto app = feedback_testing::AppWithScene(BuildCanvasSwipeScene, w.width, w.height);
        auto* detector = app->world().find("Canvas/Board")->getComponent<UIItemMove>();
        ASSERT_NE(detector, nullptr);
        std::vector<std::pair<std::string, UIMoveType>> moves;
        detector->OnMove().clear();
        detector->OnMove().add([&](engine::GameObject& o, UIMoveType t) { moves.emplace_back(o.name(), t); });
        for (const auto& c : swipes) {
            moves.clear();
            // Reference pixels, y down: a swipe up the screen is a negative y.
            app->drag(kCanvasPiece, {kCanvasPiece.x + c.dx, kCanvasPiece.y - c.dy});
            ASSERT_EQ(moves.size(), 1u) << "swipe " << c.dx << ", " << c.dy;
            EXPECT_EQ(moves[0].first, "Piece");
            EXPECT_EQ(moves[0].second, c.expected) << "swipe " << c.dx << ", " << c.dy << " gave " << ToString(moves[0].second);
        }
        moves.clear();
        app->drag(kCanvasPlain, {kCanvasPlain.x + 40, kCanvasPlain.y});  // not an item
        app->drag({kCanvasPiece.x + 60, kCanvasPiece.y}, {kCanvasPiece.x + 100, kCanvasPiece.y});  // beside the piece
        EXPECT_TRUE(moves.empty());
    }
}

}  // namespace
