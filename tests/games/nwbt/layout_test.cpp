// What a player must be able to read, measured on the real scene in window
// pixels of the default 450 × 800 window (0.625 px a canvas unit): the
// board's and the candidates' tiles at least 64 px with stars of 18 px, the
// cube at least 240 px across and inside the window however it is turned,
// everything of each mode inside the portrait screen and nothing over
// anything else; after 失败 each hole shows its right tile, in plain sight
// beside the result panel.
#include "engine/render/camera.h"
#include "engine/render/mesh_box.h"
#include "engine/runtime/locate.h"
#include "engine/ui/graphic.h"
#include "games/nwbt/cube_controy.h"
#include "tests/games/nwbt/support/nwbt_stage.h"
#include "tests/support/pixel_probe.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nwbt_layout_test {

using engine::Rect;
using engine::Vec2;
using nwbt_test::NwbtStage;

constexpr float kWindowW = 450, kWindowH = 800;  // the default window

// Window pixels of a shown UI object.
Rect WindowRect(NwbtStage& stage, const engine::GameObject& o) {
    const auto r = engine::uiScreenRect(stage.app().world(), stage.app().program().runtime().viewport(), o);
    EXPECT_TRUE(r) << o.path();
    return r.value_or(Rect{});
}

Rect WindowRect(NwbtStage& stage, const std::string& path) {
    engine::GameObject* o = stage.app().world().find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? WindowRect(stage, *o) : Rect{};
}

// The puzzle cube's outline on screen (its plates' corners), window pixels.
Rect CubeOutline(NwbtStage& stage) {
    engine::Camera& camera = *engine::Camera::main(stage.app().world());
    engine::GameObject& form = *NWBT::CubeControy::nInstace->CubeForm;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (engine::GameObject* face : form.children()) {
        const engine::Vec3 half = face->getComponent<engine::MeshBox>()->size * 0.5f;
        for (int i = 0; i < 8; ++i) {
            const engine::Vec3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                     (i & 4) ? half.z : -half.z};
            const engine::Vec3 world = face->position() + face->rotation().rotate(local * form.localScale().x);
            const engine::Vec3 p = camera.worldToScreenPoint(world);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Inside(const Rect& r) { return r.x >= 0 && r.y >= 0 && r.x + r.w <= kWindowW && r.y + r.h <= kWindowH; }
bool Overlap(const Rect& a, const Rect& b) {
    const Rect i = a.intersect(b);
    return i.w > 0.5f && i.h > 0.5f;
}

std::vector<engine::GameObject*> ShownTiles(engine::GameObject& panel) {
    std::vector<engine::GameObject*> tiles;
    for (engine::GameObject* row : panel.children())
        for (engine::GameObject* tile : row->children())
            if (tile->activeInHierarchy()) tiles.push_back(tile);
    return tiles;
}

// Tiles of at least 64 px with stars of at least 18 px, laid out without overlaps.
void ExpectReadableTiles(NwbtStage& stage, engine::GameObject& panel, const char* what) {
    const auto tiles = ShownTiles(panel);
    ASSERT_FALSE(tiles.empty()) << what;
    std::vector<Rect> rects;
    for (engine::GameObject* tile : tiles) {
        const Rect r = WindowRect(stage, *tile);
        EXPECT_GE(std::min(r.w, r.h), 64) << what << " " << tile->path();
        EXPECT_TRUE(Inside(r)) << tile->path();
        for (const Rect& other : rects) EXPECT_FALSE(Overlap(r, other)) << tile->path();
        rects.push_back(r);
        for (engine::GameObject* star : tile->children()) {
            if (!star->activeSelf()) continue;
            const Rect s = WindowRect(stage, *star);
            EXPECT_GE(std::min(s.w, s.h), 18) << star->path();
        }
    }
}

TEST(NwbtLayoutTest, EachModeShowsLargeTilesStarsAndCubeAndFitsThePortraitScreen) {
    for (const char* mode : {"SimpleBtn", "DifficultyBtn", "ChallengeBtn"}) {
        SCOPED_TRACE(mode);
        NwbtStage stage;
        const Rect& view = stage.app().program().runtime().viewport();
        ASSERT_EQ(view.w, kWindowW) << "measured in the default window";
        ASSERT_EQ(view.h, kWindowH);
        stage.choose(mode);
        ASSERT_TRUE(stage.app().tap(stage.holePath(stage.holes()[0])));  // the candidates show
        stage.app().frames(1);
        ExpectReadableTiles(stage, *stage.map().MapPanel, "board");
        ExpectReadableTiles(stage, *stage.opts().OptPanel, "candidate");  // the first six

        const Rect cube = CubeOutline(stage);
        EXPECT_GE(cube.w, 240);
        // The band above the 6 × 6 board leaves it about 208 px tall as first shown.
        EXPECT_GE(cube.h, 200);
        EXPECT_TRUE(Inside(cube)) << cube.x << "," << cube.y << " " << cube.w << "×" << cube.h;

        // Every part of the screen apart from the others, the cube included.
        std::vector<std::pair<std::string, Rect>> parts{{"cube", cube}};
        for (const char* path : {"Canvas/TitleBar/HomeBtn", "Canvas/TopBar/Time", "Canvas/Demo/GetDataBtn",
                                 "Canvas/Demo/ZKBtn", "Canvas/Controls/SRBtn", "Canvas/Controls/TJBtn", "Canvas/Board",
                                 "Canvas/Options/OptPanel"})
            parts.push_back({path, WindowRect(stage, path)});
        const char* slot = std::string(mode) == "ChallengeBtn" ? "Canvas/TopBar/TZPanel" : "Canvas/Controls/PlayBtn";
        ASSERT_TRUE(stage.app().active(slot));
        parts.push_back({slot, WindowRect(stage, slot)});
        const auto apart = [&parts] {
            for (std::size_t i = 0; i < parts.size(); ++i) {
                EXPECT_TRUE(Inside(parts[i].second)) << parts[i].first;
                for (std::size_t j = i + 1; j < parts.size(); ++j)
                    EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
                        << parts[i].first << " / " << parts[j].first;
            }
        };
        apart();
        // The arrow to the other six candidates sits on the row's panel beside its tiles.
        const auto arrowBeside = [&stage](const char* path) {
            const Rect arrow = WindowRect(stage, path);
            EXPECT_TRUE(Inside(arrow)) << path;
            EXPECT_GE(arrow.h, 64) << path;
            EXPECT_EQ(arrow.intersect(WindowRect(stage, "Canvas/Options/OptPanel")).h, arrow.h) << path;
            for (engine::GameObject* tile : ShownTiles(*stage.opts().OptPanel))
                EXPECT_FALSE(Overlap(arrow, WindowRect(stage, *tile))) << tile->path();
        };
        arrowBeside("Canvas/Options/NextBtn");

        // The other six: as large, and the arrow back in the first arrow's place.
        ASSERT_TRUE(stage.app().tap("Canvas/Options/NextBtn"));
        EXPECT_FALSE(stage.app().active("Canvas/Options/NextBtn"));
        ASSERT_TRUE(stage.app().active("Canvas/Options/OptPanel/Row1/Tile0"));
        ExpectReadableTiles(stage, *stage.opts().OptPanel, "candidate");
        arrowBeside("Canvas/Options/PrevBtn");

        // However the cube is turned, it stays inside the window.
        constexpr float kReference = 1280 / kWindowH;  // drags are given in 720 × 1280 units
        const Vec2 centre{(cube.x + cube.w / 2) * kReference, (cube.y + cube.h / 2) * kReference};
        for (const Vec2 to : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            for (int i = 0; i < 12; ++i) {
                stage.app().drag(centre, centre + to * 60.0f);
                const Rect turned = CubeOutline(stage);
                EXPECT_TRUE(turned.x >= 0 && turned.x + turned.w <= kWindowW)
                    << "turned " << turned.x << " … " << turned.x + turned.w;
            }
        }
    }
}

TEST(NwbtLayoutTest, AfterAFailureEachHoleShowsItsRightTileInSightBesideTheResultPanel) {
    for (const char* mode : {"SimpleBtn", "DifficultyBtn"}) {
        SCOPED_TRACE(mode);
        NwbtStage stage;
        auto& app = stage.app();
        stage.choose(mode);
        stage.answerAll(false);
        stage.submit();
        ASSERT_EQ(app.text("Canvas/OverPanel/title"), "失败");
        const auto& s = stage.data().StageData;
        const Rect card = WindowRect(stage, "Canvas/OverPanel/Card");
        testing_support::TempDir dir;
        ASSERT_TRUE(app.screenshot(dir.path() / "failed.png"));
        const engine::test::Picture shot(dir.path() / "failed.png");
        ASSERT_TRUE(shot.valid());
        // What the faint scrim over the board makes of the answer colour.
        const engine::Color scrim = app.world().find("Canvas/OverPanel")->getComponent<engine::Image>()->color();
        const engine::Color answer = stage.map().DaMaterial;
        const auto blend = [&](float a, float b) { return a * (1 - scrim.a) + b * scrim.a; };
        const engine::test::Rgba seenAnswer =
            engine::test::rgbaOf({blend(answer.r, scrim.r), blend(answer.g, scrim.g), blend(answer.b, scrim.b), 1});
        for (int hole : stage.holes()) {
            engine::GameObject& tile = *stage.map().HoleTile(hole);
            const auto markers = tile.children();
            const auto& right = *s.shows.at(hole);
            for (std::size_t k = 0; k < markers.size(); ++k)
                EXPECT_EQ(markers[k]->activeSelf(), right[k] == 1) << "hole " << hole << " marker " << k;
            EXPECT_EQ(tile.getComponent<engine::Image>()->color(), answer);
            const Rect r = WindowRect(stage, tile);
            EXPECT_FALSE(Overlap(r, card)) << "the result panel leaves hole " << hole << " in sight";
            // On screen: the answer colour in the tile's top margin, clear of its stars.
            const auto w = engine::uiScreenRect(app.world(), app.program().runtime().viewport(), tile);
            ASSERT_TRUE(w);
            const Vec2 margin{w->x + w->w / 2, w->y + w->h * 0.035f};
            EXPECT_TRUE(shot.at(margin).near(seenAnswer, 14)) << shot.at(margin);
        }
        EXPECT_FALSE(app.active("Canvas/Options/OptPanel")) << "the finished puzzle shows no candidates";
        // The finished board takes no more answers.
        const auto answers = stage.map().xz_opts;
        ASSERT_TRUE(app.tap(stage.holePath(stage.holes()[0])));
        EXPECT_FALSE(app.active("Canvas/Options/OptPanel"));
        EXPECT_EQ(stage.map().xz_opts, answers);
    }
}

}  // namespace nwbt_layout_test
