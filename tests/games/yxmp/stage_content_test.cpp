// Every shipped stage: it parses, keeps the stage rule, has a target, is not
// passed at the start, fits the stage at scale 1, its recorded solution
// passes it exactly at its last swipe and the solver finds none shorter; the
// curve rises within each board size. Then each recorded solution is played
// as swipes through the real scene.
#include "games/yxmp/stage_file.h"
#include "tests/games/yxmp/support/yxmp_stage.h"
#include "tools/yxmp/solutions.h"
#include "tools/yxmp/stage_check.h"
#include "tools/yxmp/stage_plan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace yxmp_stage_content_test {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<yxmp::StageData> ShippedStage(int n, std::string& error) {
    return yxmp::ParseStage(
        ReadFile(fs::path(PUZZLES_RESOURCE_DIR) / "YXMP" / "Config" / ("Stage" + std::to_string(n) + ".txt")), error);
}

yxmp_tools::Solutions RecordedSolutions() {
    std::string error;
    const auto solutions = yxmp_tools::ParseSolutions(
        ReadFile(fs::path(PUZZLES_RESOURCE_DIR).parent_path() / "tools/yxmp/solutions.json"), error);
    EXPECT_TRUE(solutions) << error;
    return solutions.value_or(yxmp_tools::Solutions{});
}

TEST(YxmpStageContentTest, EveryShippedStageIsSoundAndItsRecordedSolutionShortest) {
    const yxmp_tools::Solutions solutions = RecordedSolutions();
    ASSERT_EQ(solutions.size(), static_cast<std::size_t>(yxmp_tools::kStageCount));
    int lastColumns = 0, lastRows = 0;
    std::size_t lastLength = 0;
    for (int n = 1; n <= yxmp_tools::kStageCount; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        std::string error;
        const auto stage = ShippedStage(n, error);
        ASSERT_TRUE(stage) << error;
        const auto& recorded = solutions.at(n);
        const yxmp_tools::StageCheck check = yxmp_tools::CheckStage(*stage, recorded, true);
        for (const std::string& fault : check.faults) ADD_FAILURE() << fault;
        // Within one board size the stages never get shorter.
        if (stage->X() == lastColumns && stage->Y() == lastRows) {
            EXPECT_GE(recorded.size(), lastLength);
        }
        lastColumns = stage->X();
        lastRows = stage->Y();
        lastLength = recorded.size();
    }
    EXPECT_EQ(lastColumns * lastRows, 36) << "the last stages are 6 × 6";
    std::string error;
    EXPECT_FALSE(ShippedStage(yxmp_tools::kStageCount + 1, error)) << "no stage beyond the last";
}

// A finger's swipes: the pass panel comes after the last one and not before.
TEST(YxmpStageContentTest, EachRecordedSolutionPlayedAsSwipesPassesAtItsLastSwipe) {
    const yxmp_tools::Solutions solutions = RecordedSolutions();
    yxmp_test::YxmpStage stage;
    stage.game().AdsLeast = yxmp_tools::kStageCount + 1;  // no interstitial in the way
    for (const auto& [n, swipes] : solutions) {
        SCOPED_TRACE("stage " + std::to_string(n));
        stage.game().PassPanel->setActive(false);
        stage.play(n);
        for (std::size_t i = 0; i < swipes.size(); ++i) {
            ASSERT_FALSE(stage.passShown()) << "passed after " << i << " of " << swipes.size() << " swipes";
            ASSERT_NO_FATAL_FAILURE(stage.swipe(swipes[i].from, swipes[i].direction));
        }
        ASSERT_TRUE(stage.passShown());
    }
}

}  // namespace yxmp_stage_content_test
