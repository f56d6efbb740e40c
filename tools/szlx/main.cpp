// szlx-levels: writes the 数字连线 stages Stage1.txt … Stage60.txt into a
// folder (resources/SZLX/Stage in the source tree) with their covers in a
// solutions file, or checks the ones there: every stage parses, has a start
// cell, fits the stage at scale 1, has a picture for every number, its
// recorded cover passes it, and the solver finds it (the only one where the
// record says so).
//
//   szlx-levels --out resources/SZLX/Stage --solutions tools/szlx/solutions.json [--seed N]
//   szlx-levels --check resources/SZLX/Stage --solutions tools/szlx/solutions.json
#include "games/szlx/stage_file.h"
#include "tools/szlx/generator.h"
#include "tools/szlx/solutions_file.h"
#include "tools/szlx/solver.h"
#include "tools/difficulty_curve.h"
#include "tools/level_tool_cli.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The map area of the stage panel, canvas units at pitch 100.
constexpr int kMaxFitColumns = 6;
// A stage within both limits has at most 6 × 9 = 54 cells, under the 64 positions the solver can
// hold.
constexpr int kMaxFitRows = 9;

// An empty file gives an empty string, not nullopt, so the caller's parser gets to judge it;
// nullopt means the file could not be opened.
std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held. Binary mode keeps the line ends exactly as the text has them on
// every platform.
bool writeFile(const fs::path& file, const std::string& text) {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f << text;
    return static_cast<bool>(f);
}

// Makes all the stages first, then writes one file for each and last the solutions file. Returns
// the exit code: 0, or 1 at the first failure.
int writeStages(const fs::path& out, const fs::path& solutionsFile, std::uint64_t seed) {
    // The count is tested before the disk is touched, so a short set leaves the existing stages as
    // they were.
    const auto stages = szlx_tools::MakeStages(seed);
    if (static_cast<int>(stages.size()) != szlx_tools::kStageCount) {
        std::cerr << "made " << stages.size() << " stages of " << szlx_tools::kStageCount << "\n";
        return 1;
    }
    // With an error code the call does not throw. The code is not read: a folder that could not be
    // made shows up as the first stage failing to write.
    std::error_code ec;
    fs::create_directories(out, ec);
    szlx_tools::Solutions solutions;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        // Files and records count from 1, the vector from 0: stages[0] becomes Stage1.txt and
        // solutions[1].
        const int n = static_cast<int>(i) + 1;
        const auto& made = stages[i];
        if (!writeFile(out / ("Stage" + std::to_string(n) + ".txt"), szlx::WriteStage(made.stage))) {
            std::cerr << "cannot write stage " << n << "\n";
            return 1;
        }
        // The braces fill RecordedSolution in its declared order: lines, unique, nodes.
        solutions[n] = {made.solution, made.unique, made.nodes};
        std::cout << "stage " << n << ": " << made.stage.xcount << " x " << made.stage.ycount << ", "
                  << made.solution.size() << " lines, " << made.nodes << " nodes"
                  << (made.unique ? "" : ", NOT unique: more than one cover was left") << "\n";
    }
    if (!writeFile(solutionsFile, szlx_tools::WriteSolutions(solutions))) {
        std::cerr << "cannot write " << solutionsFile << "\n";
        return 1;
    }
    std::cout << "wrote " << stages.size() << " stages to " << out << "\n";
    return 0;
}

// Reads the solutions once, then holds each stage file against its record and against a fresh
// solver run. Without a readable solutions file no stage is checked.
int checkStages(const fs::path& dir, const fs::path& solutionsFile, bool everyLevel) {
    std::string error;
    const auto text = readFile(solutionsFile);
    // The parser runs only on text that was read, so the message below uses its error only when
    // there was text to parse.
    const auto solutions = text ? szlx_tools::ParseSolutions(*text, error) : std::nullopt;
    if (!solutions) {
        std::cerr << solutionsFile << ": " << (text ? error : "cannot read") << "\n";
        return 1;
    }
    int bad = 0;
    std::int64_t nodes = 0;
    std::vector<level_tools::LevelDifficulty> curve;
    // Reports and counts but does not stop the check, so one run can list several faults of the
    // same stage.
    auto fault = [&](int n, const std::string& what) {
        std::cerr << "stage " << n << ": " << what << "\n";
        ++bad;
    };
    for (int n = 1; n <= szlx_tools::kStageCount; ++n) {
        const auto stageText = readFile(dir / ("Stage" + std::to_string(n) + ".txt"));
        const auto stage = stageText ? szlx::ParseStage(*stageText, error) : std::nullopt;
        // Without a parsed stage the tests below have nothing to work on, so the loop moves to the
        // next number.
        if (!stage) {
            fault(n, stageText ? error : "cannot read");
            continue;
        }
        // These faults do not end the stage's check: its record is still looked up and compared.
        if (stage->starts().empty()) fault(n, "no start cell");
        if (stage->xcount > kMaxFitColumns || stage->ycount > kMaxFitRows) fault(n, "does not fit at scale 1");
        for (int v : stage->values)
            if (v > szlx_tools::kMaxNumber) fault(n, "the number " + std::to_string(v) + " has no picture");
        // A stage with no record is not solved either, and gets no point on the difficulty curve.
        const auto record = solutions->find(n);
        if (record == solutions->end()) {
            fault(n, "no recorded cover");
            continue;
        }
        std::string why;
        if (!szlx::CoversStage(*stage, record->second.lines, &why)) fault(n, "the recorded cover fails: " + why);
        // A limit of 2 is enough to tell the cases apart: 0 is no cover, 1 a unique one, 2 more
        // than one. A higher limit would only lengthen the search.
        const auto solved = szlx_tools::Solve(*stage, 2);
        nodes += solved.nodes;
        std::int64_t drawn = 0;  // cells a player drags through after the start cells
        // The start cell is not dragged through, so a line of 5 cells adds 4 and a line of one
        // cell adds 0. The cast comes before the subtraction to keep it signed.
        for (const szlx::Line& line : record->second.lines) drawn += static_cast<std::int64_t>(line.size()) - 1;
        curve.push_back({n, drawn, solved.nodes});
        // The zero count is ruled out first, so in the next branch a count other than 1 can only
        // mean several covers. A stage recorded as not unique gets a note on standard output and
        // is not counted as a fault.
        if (solved.count < 1) fault(n, "the solver finds no cover");
        else if (record->second.unique && solved.count != 1) fault(n, "recorded as unique, but has more covers");
        else if (!record->second.unique) std::cout << "stage " << n << ": more than one cover (as recorded)\n";
    }
    level_tools::PrintDifficultyCurve(std::cout, curve, {.level = "stage", .length = "cells drawn", .work = "solver nodes"},
                                      everyLevel);
    std::cout << (bad ? "stages with faults: " + std::to_string(bad) : std::string("all stages are sound")) << " ("
              << nodes << " solver nodes)\n";
    return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Declared out here because the lambdas share it by reference: parsing the command line fills
    // it after they are made, and a captured copy would stay empty.
    std::string solutions;
    return level_tools::RunLevelTool(
        argc, argv,
        {.title = "Makes or checks the 数字连线 stages",
         .outHelp = "folder to write Stage1.txt … Stage60.txt into",
         .checkHelp = "folder whose stages to check",
         .defaultSeed = szlx_tools::kDefaultSeed,
         .write = [&](const std::string& out, std::uint64_t seed) { return writeStages(out, solutions, seed); },
         .check = [&](const std::string& dir, bool everyLevel) { return checkStages(dir, solutions, everyLevel); },
         .addOptions =
             [&](CLI::App& app) {
                 // Required in both modes, as neither has a path to fall back on.
                 app.add_option("--solutions", solutions, "the solutions file (written with --out, read with --check)")
                     ->required();
             }});
}
