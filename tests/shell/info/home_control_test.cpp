// HomeControl: the review panel only within three whole days after tsTime
// and only when the app information names this build's review version; and
// when the choice is made (on enable once loaded, else on the answer).
#include "shell/core/game_data.h"
#include "shell/info/home_control.h"
#include "shell/info/info_control.h"
#include "tests/shell/info/info_stage.h"

#include <gtest/gtest.h>

namespace {

// Checks which of the hub's two panels is left active, with the clock set by hand and the app
// information handed straight to InfoControl. A Hub joins an InfoWorld, whose loader is disabled,
// to a canvas with both panels and the controller. Clock and information are set before build()
// where the choice should fall on enabling, and Callback or Show brings it about in the other hub
// tests. The last tests call Callback alone and look at what InfoControl holds after a failed
// download, bad content or a missing resource.
struct Hub {
    info_testing::InfoWorld w;
    engine::GameObject* normal = nullptr;
    engine::GameObject* verify = nullptr;
    HomeControl* home = nullptr;

    // The hub scene as a builder would make it: normal panel shown, review panel hidden.
    void build() {
        // Enabling waits until this batch ends, when both panel references are set; otherwise the
        // controller would start with neither.
        engine::World::Batch batch(w.world);
        engine::GameObject& canvas = w.world.createObject("Canvas");
        normal = &w.world.createObject("HubPanel", &canvas);
        verify = &w.world.createObject("VerifyPanel", &canvas);
        verify->setActive(false);
        home = &canvas.addComponent<HomeControl>();
        home->NormalPanel.reset(normal);
        home->VerifyPanel.reset(verify);
    }
};

struct WindowCase {
    const char* name;
    int year, month, day, hour, minute;
    int vrfVersion;
    bool review;
};

class ReviewWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ReviewWindow, ShowsExactlyOnePanel) {
    const WindowCase& c = GetParam();
    Hub hub;
    hub.w.clock->setLocal(c.year, c.month, c.day, c.hour, c.minute);
    ASSERT_TRUE(hub.w.info->ParseData(R"({"10002":{"vrfVersion":)" + std::to_string(c.vrfVersion) + "}}"));
    // No answer passes through Callback here, so the loaded mark is set by hand.
    hub.w.info->is_load = true;
    hub.build();  // loaded already: the controller decides when first enabled
    EXPECT_EQ(hub.verify->activeSelf(), c.review);
    EXPECT_EQ(hub.normal->activeSelf(), !c.review);
}

// Whole days are counted from the 11th at 00:00: the 14th at 23:59 is still day 3, and one minute
// later day 4 begins. The last two rows lie inside the window and fail on vrfVersion alone, as
// only 2 matches.
const WindowCase kWindow[] = {
    {"OnTsTime", 2020, 6, 11, 0, 0, 2, true},
    {"Day3Evening", 2020, 6, 14, 23, 59, 2, true},
    {"Day4Midnight", 2020, 6, 15, 0, 0, 2, false},
    {"Day4Noon", 2020, 6, 15, 12, 0, 2, false},
    {"YearsLater", 2031, 1, 1, 9, 0, 2, false},
    {"Day3ButNotThisReviewVersion", 2020, 6, 13, 12, 0, 3, false},
    {"Day3ButReviewFlagOff", 2020, 6, 14, 8, 0, 1, false},
};

INSTANTIATE_TEST_SUITE_P(Days, ReviewWindow, ::testing::ValuesIn(kWindow),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HomeControlTest, WaitsForTheAnswerThenChooses) {
    Hub hub;
    hub.w.clock->setLocal(2020, 6, 12, 10, 0);
    // Starts from a game so that the check after build() proves the reset, which happens even
    // before the information is loaded.
    GameData::dicGame = GameData::GameName::数字连线;
    hub.build();
    EXPECT_EQ(GameData::dicGame, GameData::GameName::主页面);
    EXPECT_EQ(HomeControl::Instance.get(), hub.home);
    // Not loaded yet: both panels keep the scene's state.
    EXPECT_TRUE(hub.normal->activeSelf());
    EXPECT_FALSE(hub.verify->activeSelf());

    hub.w.info->Callback(true, R"({"10002":{"vrfVersion":2}})");
    EXPECT_TRUE(hub.w.info->IsLoad());
    EXPECT_TRUE(hub.verify->activeSelf());
    EXPECT_FALSE(hub.normal->activeSelf());
}

TEST(HomeControlTest, WithoutAppInformationShowsTheNormalPanel) {
    Hub hub;
    hub.w.clock->setLocal(2020, 6, 12, 10, 0);
    hub.build();
    hub.w.world.destroy(hub.w.info->gameObject());
    hub.w.world.endFrame();
    ASSERT_FALSE(InfoControl::Instance);
    // Both panels start opposite to the expected result, so Show() has to change each of them.
    hub.verify->setActive(true);
    hub.normal->setActive(false);
    hub.home->Show();
    EXPECT_TRUE(hub.normal->activeSelf());
    EXPECT_FALSE(hub.verify->activeSelf());
}

TEST(InfoCallbackTest, FailedDownloadReadsTheShippedFile) {
    info_testing::InfoWorld w;
    w.info->Callback(false, "connection refused");
    EXPECT_TRUE(w.info->IsLoad());
    EXPECT_TRUE(w.info->CanRcm());  // the shipped file recommends games
    EXPECT_EQ(w.info->RcmList().size(), 4u);
    EXPECT_EQ(w.info->AdsList1(), (std::vector<std::string>{"bdcsj"}));
}

TEST(InfoCallbackTest, BadContentIsNotReplacedByTheShippedFile) {
    info_testing::InfoWorld w;
    // The shipped file would give "bdcsj" and recommended games, so the empty results show it was
    // not read.
    w.info->Callback(true, "<html>oops</html>");
    EXPECT_TRUE(w.info->IsLoad());
    EXPECT_FALSE(w.info->CanRcm());
    EXPECT_TRUE(w.info->AdsList1().empty());
}

TEST(InfoCallbackTest, MissingResourceStillEndsLoaded) {
    info_testing::InfoWorld w;
    // The fallback finds nothing to read, yet loading must end, because the hub's choice waits for
    // it.
    w.world.system<engine::Resources>()->setRoot("/nonexistent-resources");
    w.info->Callback(false, "time-out");
    EXPECT_TRUE(w.info->IsLoad());
    EXPECT_FALSE(w.info->IsVerify());
}

}  // namespace
