// Loading a stage in the scene: what a file gives, and the fallback deal a
// missing or broken file gets (logged when broken); the stage check.
#include "games/yxmp/data_handler.h"
#include "games/yxmp/stage_control.h"
#include "tests/games/yxmp/support/yxmp_stage.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace yxmp_stage_loading_test {

using yxmp_test::StageSetup;
using yxmp_test::YxmpStage;

// Knows the fallback deal by its properties, not by fixed cells: 4 × 4, no hole, four targets and
// four pieces, and no cell holding both. Another stage with these properties would count as well.
bool IsFallback(const yxmp::StageData& s) {
    if (s.X() != 4 || s.Y() != 4) return false;
    int targets = 0, pieces = 0;
    for (std::size_t k = 0; k < 16; ++k) {
        if (s.maps.entry(k) < 0 || (s.maps.entry(k) > 0 && s.nums.entry(k) > 0)) return false;
        // Each comparison adds 0 or 1, so this counts cells and not the numbers on them.
        targets += s.maps.entry(k) > 0;
        pieces += s.nums.entry(k) > 0;
    }
    return targets == 4 && pieces == 4;
}

struct LoadCase {
    int stage;
    const char* text;   // null: no file
    int columns, rows;  // 4 × 4 with `fallback`
    bool fallback;
};

TEST(YxmpStageLoadingTest, AFileGivesItsGridsAndAMissingOrBrokenOneTheFallback) {
    // The file's "row" is the number of columns and "col" the number of rows: 11 has row 3 and col
    // 2 and loads as 3 × 2. 12 gives its numbers as strings and still loads. 13 has five map
    // entries for four cells, 15 to 17 have sizes outside the range, and 18 has a word among its
    // numbers.
    const LoadCase cases[] = {
        {11, R"({"row":3,"col":2,"maps":[1,0,-1,0,0,2],"nums":[0,2,0,0,1,0]})", 3, 2, false},
        {12, R"({"row":"2","col":"1","maps":["1","0"],"nums":["0","1"]})", 2, 1, false},
        {13, R"({"row":2,"col":2,"maps":[0,0,0,0,1],"nums":[1]})", 4, 4, true},
        {14, nullptr, 4, 4, true},
        {15, R"({"row":0,"col":3,"maps":[],"nums":[]})", 4, 4, true},
        {16, R"({"row":-1,"col":3,"maps":[],"nums":[]})", 4, 4, true},
        {17, R"({"row":3,"col":17,"maps":[],"nums":[]})", 4, 4, true},
        {18, R"({"row":3,"col":2,"maps":[1,"one"],"nums":[]})", 4, 4, true},
    };
    // The setup must be complete before the stage is built, since the constructor makes the
    // replaced files from it.
    StageSetup setup;
    for (const LoadCase& c : cases) {
        if (c.text)
            setup.stages[c.stage] = c.text;
        else
            setup.removed.insert(c.stage);
    }
    YxmpStage stage(setup);
    for (const LoadCase& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        // A new capture for each case, so an error logged for one stage can't stand in for the
        // next.
        testing_support::LogCapture log;
        stage.play(c.stage);
        const yxmp::StageData& s = stage.data();
        EXPECT_EQ(s.X(), c.columns);
        EXPECT_EQ(s.Y(), c.rows);
        EXPECT_EQ(IsFallback(s), c.fallback);
        // Checked both ways: a file that loads must log no error naming its path.
        EXPECT_EQ(log.anyAt(spdlog::level::err, "YXMP/Config/Stage" + std::to_string(c.stage)), c.fallback)
            << "a missing or broken file is logged with its path";
        if (c.text && c.fallback) {
            EXPECT_TRUE(log.anyAt(spdlog::level::err, "not a valid level"));
        }
        // The board shown is the stage loaded.
        EXPECT_EQ(yxmp::StageControl::Instance->ItemXcount, c.columns);
        EXPECT_EQ(stage.app().text("Canvas/StagePanel/TitleBar/Title"), "第" + std::to_string(c.stage) + "关");
    }
    // The example's pieces: 2 at [0, 1], 1 at [2, 0].
    stage.play(11);
    // Entries run down the columns, at x * rows + y: the 2 is entry 1 = 0 * 2 + 1 and the 1 is
    // entry 4 = 2 * 2 + 0.
    EXPECT_EQ(stage.data().oprs.at(0, 1), 2);
    EXPECT_EQ(stage.data().oprs.at(2, 0), 1);
    EXPECT_NE(stage.pieceAt({0, 1}), nullptr);
    EXPECT_EQ(stage.app().world().find("Canvas/StagePanel/MapPanel/MapItem1"), nullptr) << "[1, 0] is a hole";
}

TEST(YxmpStageLoadingTest, CheckStageNeedsAStageAndTheRule) {
    StageSetup setup;
    // The pieces stand on each other's targets: the rule asks for matching numbers, not for a
    // passed stage.
    setup.stages[11] = R"({"row":2,"col":1,"maps":[1,2],"nums":[2,1]})";
    setup.stages[12] = R"({"row":2,"col":1,"maps":[3,3],"nums":[3,0]})";
    setup.stages[13] = R"({"row":2,"col":1,"maps":[4,0],"nums":[0,0]})";
    YxmpStage stage(setup);
    auto& handler = *yxmp::DataHandler::Instance;
    stage.play(11);
    EXPECT_TRUE(handler.CheckStage());
    stage.play(12);
    EXPECT_FALSE(handler.CheckStage()) << "two targets numbered 3";
    stage.play(13);
    EXPECT_FALSE(handler.CheckStage()) << "target 4 without piece 4";
    // Dropping the stage comes last, because the fixture's data() dereferences this pointer.
    handler.data.reset();
    EXPECT_FALSE(handler.CheckStage()) << "no stage";
    EXPECT_FALSE(handler.CheckFinish());
}

}  // namespace yxmp_stage_loading_test
