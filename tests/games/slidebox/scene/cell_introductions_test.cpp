// A new player reads the rule under the level's title, and each kind of cell
// beyond squares and stars is introduced by a line under the board the first
// time a level shows it, once (the settings store remembers it across
// visits); the line never covers the board.
#include "slidebox_stage.h"

#include "games/slidebox/menu/cell_introductions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace slidebox_cell_introductions_test {

using slidebox::PrefsCenter;
using slidebox_scene_testing::SlideboxStage;

const std::string kIntro = slidebox_scene_testing::kInGame + "IntroLine";
const std::string kWall = "深色格是墙，方块走不进去";
const std::string kArrow = "白箭头：方块走上去就转向箭头方向";
const std::string kDot = "圆点：方块走上去就染成圆点的颜色";
const std::string kRing = "圆环是传送门：进一个，从另一个出来";

// Opens `level` (every level open) and gathers the introductions that show
// in the first seven seconds of play, in order.
std::vector<std::string> ToastsOnOpening(SlideboxStage& stage, int level) {
    for (int n = 1; n <= 50; ++n) PrefsCenter::SetLevelStatus(n, slidebox::LevelStatus::UnLocked);
    PrefsCenter::SetRateUs(PrefsCenter::RateUsStatus::BannedToShow);
    stage.world().loadScene(9);
    stage.app.frames(2);
    std::vector<std::string> shown;
    if (!stage.OpenLevel(level)) return shown;
    std::string last;
    for (int i = 0; i < 7 * 60; ++i) {
        const std::string now = stage.app.active(kIntro) ? stage.app.text(kIntro) : "";
        if (!now.empty() && now != last) shown.push_back(now);
        last = now;
        stage.app.frames(1);
    }
    return shown;
}

struct IntroCase {
    const char* name;
    int level;
    std::vector<std::string> introducedBefore;  // stored keys
    std::vector<std::string> toasts;
};

inline void PrintTo(const IntroCase& c, std::ostream* out) { *out << c.name; }

class CellIntroductions : public ::testing::TestWithParam<IntroCase> {};

TEST_P(CellIntroductions, EachNewKindHasItsToastOnceAndIsRemembered) {
    SlideboxStage stage;
    for (const std::string& key : GetParam().introducedBefore) PrefsCenter::SetIntroduced(key);
    EXPECT_EQ(ToastsOnOpening(stage, GetParam().level), GetParam().toasts);
    for (const slidebox::CellIntroduction& intro : slidebox::CellIntroductions()) {
        const bool toasted = std::find(GetParam().toasts.begin(), GetParam().toasts.end(), intro.toast) !=
                             GetParam().toasts.end();
        if (toasted) {
            EXPECT_TRUE(PrefsCenter::IsIntroduced(intro.storedKey)) << intro.storedKey;
        }
    }
    // The same level again, as on a later visit: nothing new to introduce.
    EXPECT_EQ(ToastsOnOpening(stage, GetParam().level), std::vector<std::string>{});
}

const IntroCase kIntroCases[] = {
    {"SquaresAndStarsOnly", 1, {}, {}},
    {"DarkCells", 15, {}, {kWall}},
    {"WhiteArrows", 21, {"IntroducedBlockedCells"}, {kArrow}},
    {"DotsAfterDarkCells", 28, {"IntroducedBlockedCells", "IntroducedDirectionChangers"}, {kDot}},
    {"RingsAfterTheOthers",
     35,
     {"IntroducedBlockedCells", "IntroducedDirectionChangers", "IntroducedColorChangers"},
     {kRing}},
    // A player who comes to level 35 first meets two new kinds: two lines, one after the other.
    {"TwoNewKindsInOneLevel", 35, {}, {kWall, kRing}},
};

INSTANTIATE_TEST_SUITE_P(Levels, CellIntroductions, ::testing::ValuesIn(kIntroCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The introduction shows below the board's bottom row (a toast floated over
// it), inside the screen, on a 5 × 5 and on the largest (7 × 7) board, and
// goes once its time is up.
TEST(SlideboxIntroLine, ShowsBelowTheBoardsBottomRowAndGoes) {
    for (int level : {35, 50}) {
        SlideboxStage stage;
        for (int n = 1; n <= 50; ++n) PrefsCenter::SetLevelStatus(n, slidebox::LevelStatus::UnLocked);
        PrefsCenter::SetRateUs(PrefsCenter::RateUsStatus::BannedToShow);
        stage.world().loadScene(9);
        stage.app.frames(2);
        ASSERT_TRUE(stage.OpenLevel(level));
        stage.app.frames(2);
        ASSERT_TRUE(stage.app.active(kIntro)) << "level " << level;
        const engine::Rect& viewport = stage.app.program().runtime().viewport();
        const auto line = engine::uiScreenRect(stage.world(), viewport, *stage.world().find(kIntro));
        ASSERT_TRUE(line);
        // The board's bottom edge: the lowest cell's centre and half a row's pitch.
        float lowest = -1e9f, pitch = 1e9f;
        std::vector<float> rows;
        for (auto* cell : stage.service<slidebox::GameFieldManager>().ActiveCells()) {
            const auto at = engine::screenCenterOf(stage.world(), viewport, *cell->Trans());
            ASSERT_TRUE(at);
            rows.push_back(at->y);
            lowest = std::max(lowest, at->y);
        }
        for (float a : rows)
            for (float b : rows)
                if (b - a > 1) pitch = std::min(pitch, b - a);
        EXPECT_GT(line->y, lowest + pitch / 2) << "level " << level << ": the line runs over the bottom row";
        EXPECT_LE(line->y + line->h, viewport.y + viewport.h) << "level " << level;
        stage.app.wait(15);  // level 50 brings all four kinds, 3.5 s each
        EXPECT_FALSE(stage.app.active(kIntro)) << "level " << level << ": the last line goes";
    }
}

TEST(SlideboxRuleLine, ShowsUnderTheTitleWhilePlaying) {
    SlideboxStage stage;
    const std::string rule = slidebox_scene_testing::kInGame + "RuleLine";
    ASSERT_TRUE(stage.OpenLevel(1));
    ASSERT_TRUE(stage.app.active(rule));
    EXPECT_EQ(stage.app.text(rule), slidebox::kRuleLine);
    // Between the bar's title and the board: below the one, above the other's top row.
    const engine::Rect& viewport = stage.app.program().runtime().viewport();
    auto line = engine::screenCenterOf(stage.world(), viewport, *stage.world().find(rule));
    auto title = engine::screenCenterOf(stage.world(), viewport,
                                        *stage.world().find(slidebox_scene_testing::kInGame + "TxtLevel"));
    auto topRow = engine::screenCenterOf(stage.world(), viewport,
                                         *stage.service<slidebox::GameFieldManager>().ActiveCells().front()->Trans());
    ASSERT_TRUE(line && title && topRow);
    EXPECT_GT(line->y, title->y);
    EXPECT_LT(line->y, topRow->y);
}

}  // namespace slidebox_cell_introductions_test
