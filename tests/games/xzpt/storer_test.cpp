// The best times' store: what a stored text loads as (bad members skipped,
// modes outside 1..6 and negative times dropped, a text that is not a JSON
// object logged and read as nothing), the sums the leaderboard gets, and
// what a save writes back.
#include "games/xzpt/best_times.h"
#include "games/xzpt/game_storer.h"
#include "tests/games/xzpt/support/xzpt_stage.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace xzpt_storer_test {

TEST(XzptStorerTest, AStoredTextLoadsAsTheTimesItHoldsForTheSixModes) {
    struct Case {
        const char* text;
        XZPT::BestTimes times;
        bool logged;
    };
    // Each bad member is dropped by itself, so its neighbours still load: in the third text modes
    // 0 and 7, the time -1 and the key y go, while mode 4 stays because 0 is a valid time. A bare
    // 40 reads like a quoted one. An empty object is sound, so an empty result alone does not mean
    // damage.
    for (const Case& c : {Case{R"({"1":"95","5":"120"})", {{1, 95}, {5, 120}}, false},
                          Case{R"({"1":"x","2":"80"})", {{2, 80}}, true},
                          Case{R"({"0":"5","7":"3","3":"-1","4":"0","y":"9"})", {{4, 0}}, true},
                          Case{R"({"6":40})", {{6, 40}}, false},
                          Case{"not json", {}, true},
                          Case{R"(["1","95"])", {}, true},
                          Case{"{}", {}, false}}) {
        SCOPED_TRACE(c.text);
        std::string problem;
        EXPECT_EQ(XZPT::ReadBestTimes(c.text, problem), c.times);
        EXPECT_EQ(!problem.empty(), c.logged) << problem;
    }
}

TEST(XzptStorerTest, TheSceneLoadsTheStoreLogsDamageAndSumsModesAndTimes) {
    testing_support::LogCapture log;
    xzpt_test::StageSetup setup;
    // Mode 1 falls out for its text and mode 9 for its number, which leaves modes 2 and 4: the
    // sums below are 2 + 4 = 6 and 80 + 15 = 95.
    setup.settings["XZPT_levels"] = R"({"1":"x","2":"80","4":"15","9":"2000000000"})";
    xzpt_test::XzptStage s(setup);
    const XZPT::GameStorer& store = *XZPT::GameStorer::Instance;
    EXPECT_EQ(store.levels, (XZPT::BestTimes{{2, 80}, {4, 15}}));
    EXPECT_EQ(store.Levels(), 6);
    EXPECT_EQ(store.Times(), 95);
    EXPECT_TRUE(log.anyAt(spdlog::level::warn, "XZPT_levels"));
    // Mode 2 is the shown 6 × 6 board. Mode 1 lost its entry, so its button reads as unfinished.
    EXPECT_EQ(s.app().text("Canvas/LevelPanel/Show6BtnBest"), "最佳 80秒");
    EXPECT_EQ(s.app().text("Canvas/LevelPanel/Show4BtnBest"), "未完成");
}

TEST(XzptStorerTest, ATextThatIsNotJsonLoadsNothingAndSaysSo) {
    testing_support::LogCapture log;
    xzpt_test::StageSetup setup;
    setup.settings["XZPT_levels"] = "{\"1\":";
    xzpt_test::XzptStage s(setup);
    EXPECT_TRUE(XZPT::GameStorer::Instance->levels.empty());
    EXPECT_TRUE(log.anyAt(spdlog::level::warn, "not JSON"));
}

TEST(XzptStorerTest, ASaveKeepsTheBetterTimeAndWritesTheWholeMap) {
    xzpt_test::XzptStage s;
    XZPT::GameStorer& store = *XZPT::GameStorer::Instance;
    // After the first save only the drop from 120 to 95 changes the entry; a slower or equal time
    // leaves it.
    store.Save(5, 120);
    store.Save(5, 95);
    store.Save(5, 120);
    store.Save(5, 95);
    store.Save(2, 0);
    store.Save(7, 10);   // no such mode
    store.Save(3, -1);   // no such time
    EXPECT_EQ(store.levels, (XZPT::BestTimes{{2, 0}, {5, 95}}));
    std::string problem;
    // Reading the text back through the loader shows that the store holds the same map, without
    // the refused saves.
    EXPECT_EQ(XZPT::ReadBestTimes(s.storedText("XZPT_levels"), problem), store.levels);
    EXPECT_TRUE(problem.empty());
}

}  // namespace xzpt_storer_test
