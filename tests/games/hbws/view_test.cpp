// The 3D view and the layer column as a player sees them: a drag on the view
// turns the block (and only turns it), each level starts from the first
// view, the rule line reads under the title, and the layer maps of a big
// block are large enough to read.
#include "engine/runtime/locate.h"
#include "games/hbws/block_view.h"
#include "games/hbws/cube_item.h"
#include "games/hbws/hbws_panels.h"
#include "games/hbws/xs_control.h"
#include "tests/games/hbws/support/hbws_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hbws_view_test {

using hbws_test::HbwsStage;
using hbws_test::StageSetup;

constexpr const char* kView = "Canvas/StagePanel/View";

// Reference pixels (720 × 1280, y down) of a window rectangle.
engine::Rect ToReference(HbwsStage& stage, engine::Rect r) {
    const engine::Rect vp = stage.app().program().runtime().viewport();
    const float k = 720 / vp.w;
    return {(r.x - vp.x) * k, (r.y - vp.y) * k, r.w * k, r.h * k};
}

engine::Rect UiRect(HbwsStage& stage, const std::string& path) {
    engine::GameObject* o = stage.app().world().find(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    const auto r = engine::uiScreenRect(stage.app().world(), stage.app().program().runtime().viewport(), *o);
    EXPECT_TRUE(r) << path;
    return r ? ToReference(stage, *r) : engine::Rect{};
}

// Where every cube's centre shows, in reference pixels; fails for a cube off screen.
std::vector<engine::Vec2> CubesOnScreen(HbwsStage& stage) {
    std::vector<engine::Vec2> at;
    const engine::Rect vp = stage.app().program().runtime().viewport();
    for (const auto& cube : stage.game().cubeItems) {
        const auto p = engine::screenCenterOf(stage.app().world(), vp, cube->gameObject());
        EXPECT_TRUE(p);
        if (p) at.push_back({(p->x - vp.x) * 720 / vp.w, (p->y - vp.y) * 720 / vp.w});
    }
    return at;
}

engine::Vec2 ViewCentre() { return {360 + hbws::kViewCentre.x, 640 - hbws::kViewCentre.y}; }

hbws::BlockView& View() { return *hbws::GameControl::nInstace->blockView; }

TEST(HbwsViewTest, ADragOnTheViewTurnsTheBlockAndFlipsNothing) {
    StageSetup setup;
    setup.settings["黑白无双play"] = 53;  // 6 × 6 in 5 layers
    HbwsStage stage(setup);
    ASSERT_EQ(stage.size().y, 5);
    stage.app().frames(2);
    const auto black = stage.black();
    const auto before = CubesOnScreen(stage);
    const engine::Rect view = UiRect(stage, kView);
    const engine::Vec2 c = ViewCentre();

    // A tap on the view is no drag: nothing turns, nothing flips.
    ASSERT_TRUE(stage.app().tap(kView));
    stage.app().frames(1);
    EXPECT_EQ(CubesOnScreen(stage), before);

    // A drag to the right: the front goes right (the camera round to the
    // block's left), the pitch stays, and no cube changes colour.
    stage.app().drag({c.x - 100, c.y}, {c.x + 100, c.y});
    stage.app().frames(1);
    EXPECT_GT(View().yaw, hbws::BlockView::kYaw + 40);
    EXPECT_FLOAT_EQ(View().pitch, hbws::BlockView::kPitch);
    const auto turned = CubesOnScreen(stage);
    ASSERT_EQ(turned.size(), before.size());
    int moved = 0;
    for (std::size_t i = 0; i < turned.size(); ++i) {
        if (std::abs(turned[i].x - before[i].x) > 5 || std::abs(turned[i].y - before[i].y) > 5) ++moved;
        EXPECT_TRUE(view.contains(turned[i])) << "cube " << i << " left the view";
    }
    EXPECT_GT(moved, static_cast<int>(turned.size()) / 2);
    EXPECT_EQ(stage.black(), black);
    EXPECT_EQ(stage.viewsDisagree(), "");

    // Dragged far down, the camera looks straight down on the top layer, and no further.
    stage.app().drag({c.x, c.y - 180}, {c.x, c.y + 180});
    stage.app().frames(1);
    EXPECT_FLOAT_EQ(View().pitch, hbws::BlockView::kHighestPitch);
    for (const engine::Vec2 p : CubesOnScreen(stage)) EXPECT_TRUE(view.contains(p));
    // Far up, it looks from a little below the middle, and no further.
    for (int i = 0; i < 2; ++i) stage.app().drag({c.x, c.y + 180}, {c.x, c.y - 180});
    stage.app().frames(1);
    EXPECT_FLOAT_EQ(View().pitch, hbws::BlockView::kLowestPitch);
    for (const engine::Vec2 p : CubesOnScreen(stage)) EXPECT_TRUE(view.contains(p));
    EXPECT_EQ(stage.black(), black);

    // Replaying (and so any level loaded) starts from the first view again.
    stage.load(53);
    stage.app().frames(1);
    EXPECT_FLOAT_EQ(View().yaw, hbws::BlockView::kYaw);
    EXPECT_FLOAT_EQ(View().pitch, hbws::BlockView::kPitch);
    EXPECT_EQ(CubesOnScreen(stage), before);
}

TEST(HbwsViewTest, TheRuleReadsOnOneLineUnderTheTitle) {
    HbwsStage stage;
    const std::string rules = "Canvas/StagePanel/Rules";
    ASSERT_TRUE(stage.app().active(rules));
    EXPECT_EQ(stage.app().text(rules), "点一格,该方块和上下左右前后的方块黑白互换,全变白就过关");
    const engine::Rect line = UiRect(stage, rules), title = UiRect(stage, hbws_test::kTitle);
    const engine::Rect bar = UiRect(stage, "Canvas/StagePanel/Bar/TSBtn");
    EXPECT_GE(line.y, title.y + title.h - 1) << "under the title";
    EXPECT_LE(line.y + line.h, bar.y + 1) << "above the buttons";
    EXPECT_GE(line.x, 0);
    EXPECT_LE(line.x + line.w, 720);
}

// Each case: a level, and the smallest a layer map's cell may be (reference
// pixels). The buttons stay apart (the highlighted one's growth too) and in
// the column, between the chooser button above it and the hint strip.
struct MapCase {
    int level;
    float smallestCell;
};

TEST(HbwsViewTest, LayerMapsFillTheColumnAndStayApart) {
    for (const MapCase c : {MapCase{1, 30}, MapCase{31, 25}, MapCase{47, 20}, MapCase{53, 18}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        StageSetup setup;
        setup.settings["黑白无双play"] = c.level;
        HbwsStage stage(setup);
        stage.app().frames(2);
        const int layers = stage.size().y, across = stage.size().x;
        stage.app().world().find("Canvas/TSPanel")->setActive(true);
        const engine::Rect hint = UiRect(stage, "Canvas/TSPanel");
        stage.app().world().find("Canvas/TSPanel")->setActive(false);
        const engine::Rect above = UiRect(stage, hbws_test::kChooserBtn);
        float lastBottom = above.y + above.h, lastHeight = 0;
        for (int layer = layers - 1; layer >= 0; --layer) {
            const std::string button =
                std::string(hbws_test::kColumn) + "/LayerBtn" + std::to_string(stage.buttonOf(layer));
            const engine::Rect face = UiRect(stage, button);
            // Highlighted, a button grows by a tenth: half of it each way.
            EXPECT_GE(face.y - lastBottom, 0.05f * std::max(face.h, lastHeight) - 0.5f) << "layer " << layer;
            lastBottom = face.y + face.h;
            lastHeight = face.h;
            const engine::Rect label = UiRect(stage, button + "/Text");
            std::vector<engine::GameObject*> cells;
            for (engine::GameObject* row : stage.app().world().find(button + "/CubeShow/Map")->children())
                for (engine::GameObject* cell : row->children())
                    if (cell->name() == "LItem") cells.push_back(cell);
            ASSERT_EQ(static_cast<int>(cells.size()), across * across);
            const auto r = engine::uiScreenRect(stage.app().world(), stage.app().program().runtime().viewport(), *cells[0]);
            ASSERT_TRUE(r);
            EXPECT_GE(ToReference(stage, *r).w, c.smallestCell) << "layer " << layer;
            const engine::Rect ground = UiRect(stage, button + "/CubeShow/Map/Ground");
            EXPECT_GE(ground.y, label.y + label.h - 4) << "the map is under its label";
            EXPECT_GE(ground.x, face.x);
            EXPECT_LE(ground.x + ground.w, face.x + face.w);
            EXPECT_LE(ground.y + ground.h, face.y + face.h);
        }
        EXPECT_LE(lastBottom + 0.05f * lastHeight, hint.y + 1) << "the column ends above the hint strip";
    }
}

}  // namespace hbws_view_test
