// Every shipped level, proved: it parses, its stored solution turns it all
// white, no shorter tap set does (GF(2)), it does not start white, its
// layers fit the scene's buttons, and along the levels the blocks never
// shrink and within a size the solutions never shorten.
#include "games/hbws/level_file.h"
#include "tools/hbws/level_check.h"
#include "tools/hbws/level_plan.h"
#include "tests/games/hbws/support/hbws_stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace hbws_level_content_test {

TEST(HbwsLevelContentTest, EveryShippedLevelIsSoundAndItsSolutionShortest) {
    const auto dir = std::filesystem::path(PUZZLES_RESOURCE_DIR) / "Gamehbws";
    const auto reports = hbws_tools::CheckLevels(dir, hbws_tools::kLevelCount);
    ASSERT_EQ(static_cast<int>(reports.size()), hbws_tools::kLevelCount);
    for (const auto& r : reports) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        for (const std::string& fault : r.faults) ADD_FAILURE() << fault;
        EXPECT_LE(r.size.y, hbws::kMaxLayers);
    }
    EXPECT_EQ(reports.front().size, (hbws::BlockSize{3, 2, 3})) << "the first levels are 3 × 3 in 2 layers";
    EXPECT_EQ(reports.back().size, (hbws::BlockSize{6, 5, 6})) << "the last ones 6 × 6 in 5";
    EXPECT_FALSE(std::filesystem::exists(hbws_tools::LevelPath(dir, hbws_tools::kLevelCount + 1)));
}

// The proof finds the faults it is for: a longer solution than needed, one
// that leaves cubes black, a block that starts white, a smaller block after
// a larger one, and a shorter solution after a longer one of the same size.
TEST(HbwsLevelContentTest, TheProofNamesEachFault) {
    using hbws::CubePos;
    testing_support::TempDir dir;
    const hbws::BlockSize small{3, 2, 3}, large{3, 3, 3};
    std::vector<CubePos> every;  // every cube of the small block: not a shortest way to its start
    std::vector<std::string> names;
    for (int i = 0; i < small.cubes(); ++i) {
        every.push_back(hbws_tools::CubeAt(small, i));
        names.push_back(hbws::CellName(every.back()));
    }
    const auto blackOf = [](hbws::BlockSize size, const std::vector<CubePos>& taps) {
        std::vector<CubePos> black;
        const auto cubes = hbws_tools::Apply(size, taps);
        for (int i = 0; i < size.cubes(); ++i)
            if (cubes.test(static_cast<std::size_t>(i))) black.push_back(hbws_tools::CubeAt(size, i));
        return black;
    };
    const std::string texts[] = {
        hbws_test::LevelText(small, blackOf(small, every), names),
        hbws_test::LevelText(large, {{0, 0, 0}}, {"1_1_1"}),
        hbws_test::LevelText(large, {}, {}),
        hbws_test::LevelText(small, blackOf(small, {{1, 0, 1}}), {"1_0_1"}),
        hbws_test::LevelText(small, blackOf(small, {{0, 0, 0}, {2, 1, 2}}), {"0_0_0", "2_1_2"}),
        hbws_test::LevelText(small, blackOf(small, {{1, 1, 1}}), {"1_1_1"}),
    };
    for (int n = 1; n <= 6; ++n) std::ofstream(hbws_tools::LevelPath(dir.path(), n)) << texts[n - 1];

    const auto reports = hbws_tools::CheckLevels(dir.path(), 7);
    const auto says = [&](int level, const std::string& words) {
        for (const std::string& f : reports[static_cast<std::size_t>(level - 1)].faults)
            if (f.find(words) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(says(1, "steps, but")) << "a longer solution than needed";
    EXPECT_TRUE(says(2, "does not turn it all white"));
    EXPECT_TRUE(says(3, "starts all white"));
    EXPECT_TRUE(says(4, "smaller than the last"));
    EXPECT_TRUE(reports[4].faults.empty()) << "two steps after one: sound";
    EXPECT_TRUE(says(6, "shorter than the last"));
    EXPECT_TRUE(says(7, "cannot be read"));
}

}  // namespace hbws_level_content_test
