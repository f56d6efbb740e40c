// Every shipped level: it parses, its stored solution makes its target from
// an all-white board, and no shorter tap set does (proved over GF(2)).
#include "games/hbdd/level_file.h"
#include "tools/hbdd/level_plan.h"
#include "tools/hbdd/lights_out.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace hbdd_level_content_test {

std::optional<hbdd::LevelFile> ShippedLevel(int n, std::string& error) {
    const auto file = std::filesystem::path(PUZZLES_RESOURCE_DIR) / "Gamehbdd" / ("Map" + std::to_string(n) + ".json");
    std::ifstream in(file);
    if (!in) {
        error = "missing " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return hbdd::ParseLevel(text.str(), error);
}

TEST(HbddLevelContentTest, EveryShippedLevelIsSoundAndItsSolutionShortest) {
    int lastSize = 0, lastTaps = 0;
    for (int n = 1; n <= hbdd_tools::kLevelCount; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        std::string error;
        const auto level = ShippedLevel(n, error);
        ASSERT_TRUE(level) << error;
        const int size = level->size();
        const auto target = hbdd_tools::TargetOf(*level);
        EXPECT_EQ(hbdd_tools::Apply(size, level->solution), target) << "the solution makes the target";
        const auto shortest = hbdd_tools::SolveShortest(size, target);
        ASSERT_TRUE(shortest);
        EXPECT_EQ(level->solution.size(), shortest->taps.size()) << "no shorter solution exists";
        EXPECT_TRUE(target.any()) << "a white target would pass with no thought";

        // The curve: sizes never shrink; within a size solutions never shorten.
        EXPECT_GE(size, lastSize);
        if (size == lastSize) {
            EXPECT_GE(static_cast<int>(level->solution.size()), lastTaps);
        }
        lastSize = size;
        lastTaps = static_cast<int>(level->solution.size());
        // The board fits its area on the stage.
        EXPECT_LE(level->scale * hbdd::kCellPitch * static_cast<float>(size), hbdd::kBoardSide + 0.5f);
    }
    EXPECT_EQ(lastSize, 7) << "the last levels are 7 × 7";
}

}  // namespace hbdd_level_content_test
