// The rules and the stage file, engine-free: the stage rule, the fallback
// deal, the layout, the fit, and what the reader takes and refuses.
#include "games/yxmp/rules.h"
#include "games/yxmp/stage_file.h"
#include "tests/games/yxmp/support/yxmp_stage.h"

#include <gtest/gtest.h>

#include <set>

namespace yxmp_rules_test {

using yxmp_test::StageOf;

struct RuleCase {
    const char* what;
    // Targets and pieces as rows of text, laid over each other cell by cell.
    std::vector<std::string> maps, nums;
    bool wellFormed;
};

TEST(YxmpRulesTest, TheStageRuleWantsTargetsAndPiecesOneToOne) {
    const RuleCase cases[] = {
        {"one to one", {"1.2", "#.."}, {"..1", ".2."}, true},
        {"two targets numbered 3", {"3.3", "..."}, {"3..", "..."}, false},
        {"target 4 without piece 4", {"4.1", "..."}, {"1..", "..."}, false},
        {"a piece without a target", {"1..", "..."}, {".12", "..."}, false},
        {"two pieces numbered 1", {"1..", "..."}, {".11", "..."}, false},
        {"nothing at all", {"...", "..."}, {"...", "..."}, true},
    };
    for (const RuleCase& c : cases) {
        const yxmp::StageData s = StageOf(c.maps, c.nums);
        // An empty board counts as well formed: with no targets and no pieces, nothing is left
        // unmatched.
        EXPECT_EQ(yxmp::IsWellFormed(s.maps, s.nums), c.wellFormed) << c.what;
    }
}

TEST(YxmpRulesTest, TheFallbackIsA4x4WithoutHolesAndNoPieceOnATarget) {
    // The deal is random, so many seeds are tried; each is fixed, and the seed in a failure
    // message brings the same deal back.
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        std::mt19937_64 random(seed);
        const yxmp::StageData s = yxmp::DealFallback(random);
        ASSERT_EQ(s.X(), 4);
        ASSERT_EQ(s.Y(), 4);
        // Multisets keep duplicates, so a number dealt twice shows up as a difference; a plain set
        // would hide it.
        std::multiset<int> targets, pieces;
        for (std::size_t k = 0; k < 16; ++k) {
            ASSERT_GE(s.maps.entry(k), 0) << "seed " << seed << ": a hole";
            if (s.maps.entry(k) > 0) targets.insert(s.maps.entry(k));
            if (s.nums.entry(k) > 0) pieces.insert(s.nums.entry(k));
            ASSERT_FALSE(s.maps.entry(k) > 0 && s.nums.entry(k) > 0) << "seed " << seed << ": a piece on a target";
        }
        ASSERT_EQ(targets, (std::multiset<int>{1, 2, 3, 4})) << "seed " << seed;
        ASSERT_EQ(pieces, targets) << "seed " << seed;
        // The current places start out equal to the starting places.
        ASSERT_EQ(s.oprs, s.nums);
    }
}

TEST(YxmpRulesTest, CellsAreCentredWithIntegerArithmeticAndLargeBoardsScaleToFit) {
    using yxmp::CellPosition;
    // x starts at 100 × (1 − 4) / 2 = −150 and y at 100 × (3 − 1) / 2 = 100, which centres the
    // board on 0.
    EXPECT_EQ(yxmp::CellPositionOf(4, 3, 100, 100, {0, 0}), (CellPosition{-150, 100}));
    EXPECT_EQ(yxmp::CellPositionOf(4, 3, 100, 100, {3, 2}), (CellPosition{150, -100}));
    EXPECT_EQ(yxmp::CellPositionOf(5, 4, 100, 100, {0, 0}), (CellPosition{-200, 150}));
    // Odd pitches truncate toward zero: 55 × (1 − 4) / 2 = −82.5 → −82.
    EXPECT_EQ(yxmp::CellPositionOf(4, 4, 55, 55, {0, 0}), (CellPosition{-82, 82}));
    // 6 × 100 = 600 would leave room to grow in 640, but a board is never enlarged past 1.
    EXPECT_FLOAT_EQ(yxmp::FitScale(6, 6, 100, 100, 640, 640), 1.0f);
    // The tighter side decides: the width allows 640 / 1600 = 0.4, the height 640 / 800 = 0.8. In
    // the next line it is the height, 500 / 1000 = 0.5.
    EXPECT_FLOAT_EQ(yxmp::FitScale(16, 8, 100, 100, 640, 640), 0.4f);
    EXPECT_FLOAT_EQ(yxmp::FitScale(4, 10, 100, 100, 640, 500), 0.5f);
}

TEST(YxmpStageFileTest, TheExampleFileReadsColumnByColumn) {
    std::string error;
    // "row" is the number of columns and "col" the number of rows, and the lists run down each
    // column first: cell {x, y} is entry x × col + y. The 2 at the end of maps is entry 5 = 2 × 2
    // + 1, which is {2, 1}.
    const auto s = yxmp::ParseStage(R"({"row":3,"col":2,"maps":[1,0,-1,0,0,2],"nums":[0,2,0,0,1,0]})", error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->X(), 3) << "three columns";
    EXPECT_EQ(s->Y(), 2) << "two rows";
    EXPECT_EQ(s->maps.at(0, 0), 1);
    EXPECT_EQ(s->maps.at(2, 1), 2);
    EXPECT_EQ(s->maps.at(1, 0), -1);
    EXPECT_EQ(s->nums.at(0, 1), 2);
    EXPECT_EQ(s->nums.at(2, 0), 1);
    EXPECT_EQ(s->oprs, s->nums);
    // Writing and reading again must give the same grids, which fails if the two sides disagree on
    // the order of the entries.
    const auto again = yxmp::ParseStage(yxmp::WriteStage(*s), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->maps, s->maps);
    EXPECT_EQ(again->nums, s->nums);
}

TEST(YxmpStageFileTest, NumericStringsAndShortListsAreTaken) {
    std::string error;
    // Numbers may be given as text, with spaces around them or a plus sign. maps has three entries
    // for four cells, so {1, 1}, which is entry 3, is not given.
    const auto s = yxmp::ParseStage(R"({"row":"2","col":" 2","maps":["1","-1"," 2 "],"nums":[0,"+1"]})", error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->X(), 2);
    EXPECT_EQ(s->maps.at(0, 0), 1);
    EXPECT_EQ(s->maps.at(0, 1), -1);
    EXPECT_EQ(s->maps.at(1, 0), 2);
    EXPECT_EQ(s->maps.at(1, 1), 0) << "a short list leaves the rest 0";
    EXPECT_EQ(s->nums.at(0, 1), 1);
}

struct BrokenCase {
    const char* text;
    const char* says;  // a part of the reason
};

// Lists may be shorter than the board but not longer, even when the extra entry is 0, and a size
// must lie within 1 to 16.
TEST(YxmpStageFileTest, ABrokenFileIsRefusedWithAReason) {
    const BrokenCase cases[] = {
        {"not json", "JSON object"},
        {"[1,2]", "JSON object"},
        {R"({"col":2,"maps":[],"nums":[]})", "\"row\" is missing"},
        {R"({"row":2,"col":2,"nums":[]})", "\"maps\" is missing"},
        {R"({"row":2,"col":2,"maps":[0,0,0,0,0],"nums":[]})", "5 entries for 4 cells"},
        {R"({"row":2,"col":2,"maps":[],"nums":[0,0,0,0,1]})", "5 entries for 4 cells"},
        {R"({"row":0,"col":2,"maps":[],"nums":[]})", "\"row\" is 0"},
        {R"({"row":2,"col":-1,"maps":[],"nums":[]})", "\"col\" is -1"},
        {R"({"row":17,"col":2,"maps":[],"nums":[]})", "\"row\" is 17"},
        {R"({"row":99999999999,"col":2,"maps":[],"nums":[]})", "32-bit"},
        {R"({"row":2,"col":2,"maps":[1.5],"nums":[]})", "maps[0]"},
        {R"({"row":2,"col":2,"maps":["x"],"nums":[]})", "maps[0]"},
        {R"({"row":2,"col":2,"maps":[0],"nums":[true]})", "nums[0]"},
        {R"({"row":2,"col":2,"maps":{},"nums":[]})", "not a list"},
    };
    for (const BrokenCase& c : cases) {
        std::string error;
        EXPECT_FALSE(yxmp::ParseStage(c.text, error)) << c.text;
        // Looks for a part of the reason, so the rest of the wording may change without breaking
        // the test.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " → " << error;
    }
}

}  // namespace yxmp_rules_test
