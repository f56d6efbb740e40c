// The stored progress read back: a damaged best-time text is logged and
// what can be read stays; a time of 0 seconds is a time.
#include "games/yxmp/game_storer.h"
#include "tests/games/yxmp/support/yxmp_stage.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace yxmp_game_storer_test {

struct StoredCase {
    const char* levels;
    // The times expected to survive: stage number to seconds. Damage to one entry costs that entry
    // alone, while text that is not a JSON object yields nothing.
    std::map<int, int> read;
    int maxPass;
    bool logged;
};

TEST(YxmpGameStorerTest, StoredTimesAreReadAsFarAsTheyGo) {
    const StoredCase cases[] = {
        {R"({"1":"14","2":"31"})", {{1, 14}, {2, 31}}, 2, false},
        {R"({"1":"9","x":"3","4":"y"})", {{1, 9}}, 1, true},
        {"{broken", {}, 0, true},
        {"[1,2]", {}, 0, true},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.levels);
        // The capture has to start before the stage is built, since the stored progress is read
        // while the scene opens.
        testing_support::LogCapture log;
        yxmp_test::StageSetup setup;
        setup.settings["YXMPlevels"] = c.levels;
        yxmp_test::YxmpStage stage(setup);
        EXPECT_EQ(yxmp::GameStorer::Instance->levels, c.read);
        // The highest stage among the times that could be read: 1 in the second case, whose other
        // entries are dropped, and 0 when none is left.
        EXPECT_EQ(yxmp::GameStorer::Instance->MaxPass, c.maxPass);
        EXPECT_EQ(log.contains("YXMPlevels") || log.contains("best times"), c.logged);
        EXPECT_EQ(stage.game().NowLevel, 1) << "no stored stage: stage 1";
    }
}

TEST(YxmpGameStorerTest, AStoredStageOutsideTheStagesIsLoggedAndStageOneOpens) {
    // Zero, a negative, the first number past the 60 stages, and the largest int.
    for (int stored : {0, -3, 61, 2147483647}) {
        SCOPED_TRACE(stored);
        testing_support::LogCapture log;
        yxmp_test::StageSetup setup;
        setup.settings["YXMPplay"] = stored;
        yxmp_test::YxmpStage stage(setup);
        EXPECT_EQ(stage.game().NowLevel, 1);
        // The bad number is also replaced in the store, not just ignored for this run.
        EXPECT_EQ(stage.storedInt("YXMPplay"), 1);
        EXPECT_TRUE(log.contains("the stored stage to open"));
    }
}

TEST(YxmpGameStorerTest, AFirstPassInUnderASecondIsRecorded) {
    yxmp_test::StageSetup setup;
    // The fresh scene opens on stage 1 by itself, so replacing that stage is enough and no play()
    // is needed.
    setup.stages[1] = yxmp_test::StageText({"1."}, {".1"});
    yxmp_test::YxmpStage stage(setup);
    stage.swipe({1, 0}, yxmp::Direction::Left);
    ASSERT_TRUE(stage.passShown());
    // 0 must not be taken for "no time yet", or this pass would be lost and MaxPass would stay 0.
    EXPECT_EQ(stage.stored("YXMPlevels"), R"({"1":"0"})");
    EXPECT_EQ(yxmp::GameStorer::Instance->MaxPass, 1);
}

}  // namespace yxmp_game_storer_test
