// What solving a level brings up: the interstitial on even levels from 4 on,
// the rating prompt once enough levels were completed after "later", and
// the next level's clock.
#include "slidebox_stage.h"
#include "solutions_for_tests.h"

#include "shell/core/app_settings.h"

#include <gtest/gtest.h>

namespace slidebox_level_complete_flow_test {

using slidebox::LevelStatus;
using slidebox::PrefsCenter;
using slidebox_scene_testing::SlideboxStage;

// Interstitials fill at once, so one is on screen whenever it is asked for.
class InstantAdverts {
public:
    InstantAdverts() : saved_(AppSettings::current()) {
        AppSettings::current().adsFillRate = 1;
        AppSettings::current().adsLoadDelay = 0;
        AppSettings::current().adsOff = false;
    }
    ~InstantAdverts() { AppSettings::current() = saved_; }

private:
    AppSettings saved_;
};

struct Outcome {
    bool interstitial = false;
    bool ratePrompt = false;
};

// Solves `level` on screen after `prepare` has set the stored values,
// `thinking` seconds after it opens.
Outcome SolveLevel(SlideboxStage& stage, int level, const std::function<void()>& prepare, float thinking = 0) {
    for (int n = 1; n <= level; ++n) PrefsCenter::SetLevelStatus(n, LevelStatus::UnLocked);
    prepare();
    stage.world().loadScene(9);
    stage.app.frames(2);
    Outcome seen;
    if (!stage.OpenLevel(level)) return seen;
    stage.app.wait(thinking);
    for (const auto& tap : slidebox_scene_testing::SolutionOfLevel(level))
        if (!stage.TapSquare(tap.row, tap.column)) return seen;
    EXPECT_TRUE(stage.WaitForLevelComplete(&seen.interstitial, &seen.ratePrompt));
    return seen;
}

struct AdvertCase {
    int level;
    bool interstitial;
};

class SolvingShowsAnInterstitial : public ::testing::TestWithParam<AdvertCase> {};

TEST_P(SolvingShowsAnInterstitial, OnlyOnEvenLevelsFromFour) {
    InstantAdverts adverts;
    SlideboxStage stage;
    const Outcome seen = SolveLevel(stage, GetParam().level,
                                    [] { PrefsCenter::SetRateUs(PrefsCenter::RateUsStatus::BannedToShow); });
    EXPECT_EQ(seen.interstitial, GetParam().interstitial);
}

INSTANTIATE_TEST_SUITE_P(Levels, SolvingShowsAnInterstitial,
                         ::testing::Values(AdvertCase{3, false}, AdvertCase{4, true}, AdvertCase{5, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

struct RateCase {
    int completedBefore;  // LevelsCompleteQTY before the solve
    bool prompt;
};

class RatePromptAfterLater : public ::testing::TestWithParam<RateCase> {};

// "Later" chosen at 5 completions; the data file asks again 3 completions later.
TEST_P(RatePromptAfterLater, ShowsWhenTheCompletionsReachEight) {
    SlideboxStage stage;
    const Outcome seen = SolveLevel(stage, 1, [] {
        PrefsCenter::SetRateUs(PrefsCenter::RateUsStatus::Later);
        PrefsCenter::SetLaterRateLevelSaved(5);
        PrefsCenter::SetLevelsCompleteQTY(GetParam().completedBefore);
    });
    EXPECT_EQ(PrefsCenter::LevelsCompleteQTY(), GetParam().completedBefore + 1);
    EXPECT_EQ(seen.ratePrompt, GetParam().prompt);
}

INSTANTIATE_TEST_SUITE_P(Completions, RatePromptAfterLater,
                         ::testing::Values(RateCase{6, false}, RateCase{7, true}),
                         [](const auto& info) { return "ReachingQTY" + std::to_string(info.param.completedBefore + 1); });

// The next level's bar shows under its title: its clock reads 0 from then
// on, not the time of the level just solved.
TEST(NextLevel, ItsClockReadsZeroUnderTheTitleAndAtTheStart) {
    SlideboxStage stage;
    const std::string clock = slidebox_scene_testing::kInGame + "TxtTime";
    SolveLevel(
        stage, 1,
        [] {
            PrefsCenter::SetRateUs(PrefsCenter::RateUsStatus::BannedToShow);
            PrefsCenter::SetLevelStatus(2, LevelStatus::UnLocked);
        },
        3.5f);
    ASSERT_NE(stage.app.text(clock), "0秒") << "the solved level took seconds";
    ASSERT_TRUE(stage.app.tap(slidebox_scene_testing::kLevelComplete + "ObjectsHolder/BtnNextLevel"));
    stage.app.frames(2);
    auto& menu = stage.service<slidebox::MenuHandler>();
    ASSERT_EQ(menu.CurrState, slidebox::MenuStates::PreInGame);
    EXPECT_EQ(stage.app.text(clock), "0秒");
    for (int i = 0; i < 150 && menu.CurrState != slidebox::MenuStates::InGame; ++i) stage.app.frames(1);
    ASSERT_EQ(menu.CurrState, slidebox::MenuStates::InGame);
    EXPECT_EQ(stage.app.text(clock), "0秒");
}

}  // namespace slidebox_level_complete_flow_test
