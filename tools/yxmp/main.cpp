// yxmp-stages: writes the 异行谜盘 stages Stage1.txt … Stage60.txt into a
// folder (resources/YXMP/Config in the source tree) and their shortest
// solutions into tools/yxmp/solutions.json, or checks the ones there.
//
//   yxmp-stages --out resources/YXMP/Config --solutions tools/yxmp/solutions.json [--seed N]
//   yxmp-stages --check resources/YXMP/Config --solutions tools/yxmp/solutions.json
#include "games/yxmp/stage_file.h"
#include "tools/yxmp/solutions.h"
#include "tools/yxmp/stage_check.h"
#include "tools/yxmp/stage_plan.h"
#include "tools/difficulty_curve.h"
#include "tools/level_tool_cli.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Writing and checking both take their file names from here, so the two modes cannot drift apart.
fs::path StageFile(const fs::path& dir, int n) { return dir / ("Stage" + std::to_string(n) + ".txt"); }

// Any earlier content is dropped, and binary mode writes the line ends unchanged.
bool WriteText(const fs::path& file, const std::string& text) {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f << text;
    return static_cast<bool>(f);
}

// Takes the whole file unchanged. Nullopt stands for a file that cannot be opened; an empty one
// comes back as an empty string.
std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Turns the plans into stages, writes one file for each, and collects the swipes for a single
// solutions file at the end. The first failed write ends the run with 1.
int writeStages(const fs::path& out, const fs::path& solutionsFile, std::uint64_t seed) {
    std::error_code ec;
    // Does not throw. A failure is not reported here but surfaces when the first stage cannot be
    // written.
    fs::create_directories(out, ec);
    yxmp_tools::Solutions solutions;
    const std::vector<yxmp_tools::StagePlan> plans = yxmp_tools::PlanStages();
    // The loop below pairs stages[i] with plans[i], so MakeStages has to return one stage for each
    // plan, in the same order.
    const std::vector<yxmp_tools::MadeStage> stages = yxmp_tools::MakeStages(plans, seed);
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const yxmp_tools::StagePlan& plan = plans[i];
        const yxmp_tools::MadeStage& made = stages[i];
        // The file number is the plan's own stage number, not the loop index; the record below
        // uses the same key, so a file and its solution stay matched even if the plans are
        // reordered.
        if (!WriteText(StageFile(out, plan.stage), yxmp::WriteStage(made.stage))) {
            std::cerr << "cannot write " << StageFile(out, plan.stage) << "\n";
            return 1;
        }
        // Only the swipes are recorded. The interference and explored counts are just printed.
        solutions[plan.stage] = made.solution.swipes;
        std::cout << "stage " << plan.stage << ": " << plan.columns << "x" << plan.rows << ", " << plan.pieces
                  << " pieces, " << plan.holes << " holes, shortest " << made.solution.length()
                  << ", interference " << made.solution.interference() << ", explored " << made.solution.explored
                  << "\n";
    }
    // Comes after the loop, when the map holds a solution for each stage written.
    if (!WriteText(solutionsFile, yxmp_tools::WriteSolutions(solutions))) {
        std::cerr << "cannot write " << solutionsFile << "\n";
        return 1;
    }
    std::cout << "wrote " << solutions.size() << " stages to " << out << " and their solutions to " << solutionsFile
              << "\n";
    return 0;
}

// Checks each stage number up to kStageCount against its recorded swipes and returns 1 if any
// stage has a fault, or if the solutions cannot be read or parsed.
int checkStages(const fs::path& dir, const fs::path& solutionsFile, bool everyLevel) {
    std::string error;
    const auto solutionsText = ReadText(solutionsFile);
    // Parsing is skipped when the read failed, which leaves error empty; the message then says
    // "cannot read" instead.
    const auto solutions = solutionsText ? yxmp_tools::ParseSolutions(*solutionsText, error) : std::nullopt;
    if (!solutions) {
        std::cerr << solutionsFile << ": " << (solutionsText ? error : "cannot read") << "\n";
        return 1;
    }
    int bad = 0;
    std::vector<level_tools::LevelDifficulty> curve;
    for (int n = 1; n <= yxmp_tools::kStageCount; ++n) {
        const auto text = ReadText(StageFile(dir, n));
        const auto stage = text ? yxmp::ParseStage(*text, error) : std::nullopt;
        // A missing or malformed file counts as one bad stage, and the loop goes on so that the
        // rest are still reported.
        if (!stage) {
            std::cerr << StageFile(dir, n) << ": " << (text ? error : "cannot read") << "\n";
            ++bad;
            continue;
        }
        // A stage with no record is still checked, with an empty list of swipes in place of its
        // solution.
        const auto recorded = solutions->find(n);
        const yxmp_tools::StageCheck check = yxmp_tools::CheckStage(
            *stage, recorded == solutions->end() ? std::vector<yxmp_tools::Swipe>{} : recorded->second, true);
        for (const std::string& fault : check.faults) std::cerr << "stage " << n << " " << fault << "\n";
        // Counts stages, not faults: a stage with three faults prints three lines but adds 1.
        bad += check.faults.empty() ? 0 : 1;
        // The curve takes only faultless stages, so a wrong record cannot distort it. The test
        // against end() also guards the use of recorded just below.
        if (check.faults.empty() && recorded != solutions->end())
            curve.push_back({n, static_cast<std::int64_t>(recorded->second.size()),
                             static_cast<std::int64_t>(check.explored)});
    }
    level_tools::PrintDifficultyCurve(std::cout, curve, {.level = "stage", .length = "swipes", .work = "boards explored"},
                                      everyLevel);
    std::cout << (bad ? "stages with faults: " + std::to_string(bad) : std::string("all stages are sound")) << "\n";
    // A nonzero exit status lets a script or build step notice the failure.
    return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The default is relative to the working directory, so it fits a run from the top of the
    // source tree. The lambdas refer to this variable and see the path given on the command line,
    // if there is one.
    std::string solutions = "tools/yxmp/solutions.json";
    return level_tools::RunLevelTool(
        argc, argv,
        {.title = "Makes or checks the 异行谜盘 stages",
         .outHelp = "folder to write Stage1.txt … Stage60.txt into",
         .checkHelp = "folder whose stages to check",
         .defaultSeed = yxmp_tools::kDefaultSeed,
         .write = [&](const std::string& out, std::uint64_t seed) { return writeStages(out, solutions, seed); },
         .check = [&](const std::string& dir, bool everyLevel) { return checkStages(dir, solutions, everyLevel); },
         .addOptions =
             [&](CLI::App& app) {
                 // Optional: when it is left out, the variable keeps the default path above.
                 app.add_option("--solutions", solutions,
                                "the shortest solutions file (written with --out, read with --check)");
             }});
}
