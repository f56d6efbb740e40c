// A new player reads the rule under the level's title, and each kind of cell
// beyond squares and stars is introduced by a toast the first time a level
// shows it, once (the settings store remembers it across visits).
#include "slidebox_stage.h"

#include "games/slidebox/menu/cell_introductions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slidebox_cell_introductions_test {

using slidebox::PrefsCenter;
using slidebox_scene_testing::SlideboxStage;

constexpr const char* kToast = "GameRoot/Toast/Text";
const std::string kWall = "深色格是墙，方块走不进去";
const std::string kArrow = "白箭头：方块走上去就转向箭头方向";
const std::string kDot = "圆点：方块走上去就染成圆点的颜色";
const std::string kRing = "圆环是传送门：进一个，从另一个出来";

// Opens `level` (every level open) and gathers the toasts that show in the
// first seven seconds of play, in order.
std::vector<std::string> ToastsOnOpening(SlideboxStage& stage, int level) {
    for (int n = 1; n <= 50; ++n) PrefsCenter::SetLevelStatus(n, slidebox::LevelStatus::UnLocked);
    PrefsCenter::SetRateUs(PrefsCenter::RateUsStatus::BannedToShow);
    stage.world().loadScene(9);
    stage.app.frames(2);
    std::vector<std::string> shown;
    if (!stage.OpenLevel(level)) return shown;
    std::string last;
    for (int i = 0; i < 7 * 60; ++i) {
        const std::string now = stage.app.active(kToast) ? stage.app.text(kToast) : "";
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
    // A player who comes to level 35 first meets two new kinds: two toasts, one after the other.
    {"TwoNewKindsInOneLevel", 35, {}, {kWall, kRing}},
};

INSTANTIATE_TEST_SUITE_P(Levels, CellIntroductions, ::testing::ValuesIn(kIntroCases),
                         [](const auto& info) { return std::string(info.param.name); });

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
