// The shipped stages: each parses, has a start cell, fits the map at scale
// 1, has a picture for every number; its recorded cover passes it by the
// rules, and the solver finds it (and no other, where recorded so). Then
// each cover replayed through the real scene, a stroke a line from its start
// cell through every cell centre: the pass panel shows after the last cell,
// not before.
#include "app/script.h"
#include "games/szlx/item_panel.h"
#include "games/szlx/stage_file.h"
#include "tests/games/szlx/support/szlx_stage.h"
#include "tools/szlx/generator.h"
#include "tools/szlx/solutions_file.h"
#include "tools/szlx/solver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace szlx_stage_content_test {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

szlx_tools::Solutions Recorded() {
    std::string error;
    const auto solutions =
        szlx_tools::ParseSolutions(ReadFile(fs::path(PUZZLES_RESOURCE_DIR) / ".." / "tools" / "szlx" / "solutions.json"), error);
    EXPECT_TRUE(solutions) << error;
    return solutions.value_or(szlx_tools::Solutions{});
}

std::optional<szlx::Stage> Shipped(int n) {
    std::string error;
    auto stage = szlx::ParseStage(
        ReadFile(fs::path(PUZZLES_RESOURCE_DIR) / "SZLX" / "Stage" / ("Stage" + std::to_string(n) + ".txt")), error);
    EXPECT_TRUE(stage) << "stage " << n << ": " << error;
    return stage;
}

TEST(SzlxStageContentTest, EveryStageIsSoundAndItsRecordedCoverTheProvenOne) {
    const auto solutions = Recorded();
    szlx_test::SzlxStage probe;  // the map's size as built
    const engine::Vec2 area = probe.creater().MapArea;
    for (int n = 1; n <= szlx_tools::kStageCount; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        const auto stage = Shipped(n);
        ASSERT_TRUE(stage);
        EXPECT_FALSE(stage->starts().empty());
        EXPECT_EQ(szlx::FitScale(stage->xcount, stage->ycount, 100, 100, area), 1.0f) << "fits at scale 1";
        for (int v : stage->values) EXPECT_LE(v, 999) << "three digits at most are shown in a cell";
        ASSERT_EQ(solutions.count(n), 1u);
        const auto& record = solutions.at(n);
        std::string why;
        EXPECT_TRUE(szlx::CoversStage(*stage, record.lines, &why)) << why;
        const auto solved = szlx_tools::Solve(*stage, 2);
        ASSERT_GE(solved.count, 1);
        if (record.unique) {
            EXPECT_EQ(solved.count, 1);
            EXPECT_EQ(solved.solutions[0], record.lines);
        }
    }
}

TEST(SzlxStageContentTest, EachRecordedCoverDrawnThroughTheScenePassesAtItsLastCell) {
    const auto solutions = Recorded();
    szlx_test::StageSetup setup;
    setup.adsOff = true;  // no interstitials between the stages
    szlx_test::SzlxStage stage(setup);
    for (int n = 1; n <= szlx_tools::kStageCount; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        stage.play(n);
        auto lines = solutions.at(n).lines;
        // All but the last cell of the last line first.
        const int last = lines.back().back();
        lines.back().pop_back();
        for (const auto& line : lines) stage.drawLine(line);
        EXPECT_FALSE(stage.passShown()) << "one cell is still open";
        stage.drawLine({lines.back().back(), last});
        ASSERT_TRUE(stage.passShown());
    }
}

// The same from a script: one stroke line a line of the cover, the last
// stage's four lines through its holes.
TEST(SzlxStageContentTest, AScriptDrawingTheLastStagesCoverPassesIt) {
    const auto solutions = Recorded();
    szlx_test::StageSetup setup;
    setup.adsOff = true;
    szlx_test::SzlxStage stage(setup);
    stage.play(szlx_tools::kStageCount);
    std::string text;
    for (const auto& line : solutions.at(szlx_tools::kStageCount).lines) {
        text += "stroke " + std::to_string(static_cast<double>(line.size() - 1) / 30);
        for (int cell : line) {
            const engine::Vec2 p = stage.at(cell);
            text += " " + std::to_string(p.x) + " " + std::to_string(p.y);
        }
        text += "\n";
    }
    ScriptRunner runner;
    std::string error;
    ASSERT_TRUE(runner.parse(text, error)) << error;
    while (runner.beforeFrame(stage.app().program()) == ScriptRunner::Status::Running) stage.app().frames(1);
    EXPECT_TRUE(runner.error().empty()) << runner.error();
    EXPECT_TRUE(stage.passShown());
    EXPECT_TRUE(stage.board().IsPass());
}

}  // namespace szlx_stage_content_test
