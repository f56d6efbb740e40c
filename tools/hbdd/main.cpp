// hbdd-levels: writes the 黑白迭代 levels Map1.json … Map100.json into a
// folder (resources/Gamehbdd in the source tree), or checks the ones there.
//
//   hbdd-levels --out resources/Gamehbdd [--seed N]
//   hbdd-levels --check resources/Gamehbdd
#include "games/hbdd/level_file.h"
#include "tools/hbdd/level_plan.h"
#include "tools/hbdd/lights_out.h"
#include "tools/difficulty_curve.h"
#include "tools/level_tool_cli.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// All levels are generated before the folder is touched, so an exception from the generator leaves
// existing files as they were. A failed write stops the run at once, with the files before it
// already replaced.
int writeLevels(const fs::path& out, std::uint64_t seed) {
    const auto plan = hbdd_tools::PlanLevels();
    const auto levels = hbdd_tools::GenerateLevels(plan, seed);
    std::error_code ec;
    // With ec this does not throw; a folder that could not be made shows up below, when its first
    // file cannot be written.
    fs::create_directories(out, ec);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const fs::path file = out / ("Map" + std::to_string(i + 1) + ".json");
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        f << hbdd::WriteLevel(levels[i]);
        if (!f) {
            std::cerr << "cannot write " << file << "\n";
            return 1;
        }
    }
    std::cout << "wrote " << levels.size() << " levels to " << out << "\n";
    return 0;
}

// Every level parses, its solution makes its target, and no shorter one does.
int checkLevels(const fs::path& dir, bool everyLevel) {
    int bad = 0;
    std::vector<level_tools::LevelDifficulty> curve;
    for (int n = 1; n <= hbdd_tools::kLevelCount; ++n) {
        const fs::path file = dir / ("Map" + std::to_string(n) + ".json");
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        const auto level = hbdd::ParseLevel(text.str(), error);
        // A file that did not open leaves `text` empty, so the stream is tested too and the
        // message says "cannot read" instead of giving the parser's error.
        if (!in || !level) {
            std::cerr << file << ": " << (in ? error : "cannot read") << "\n";
            ++bad;
            continue;
        }
        const auto target = hbdd_tools::TargetOf(*level);
        const auto shortest = hbdd_tools::SolveShortest(level->size(), target);
        // This comes before the length test, because a length means something only for taps that
        // do make the target. The lengths alone are compared after it: several tap sets may be
        // equally short, and the stored one need not be the one the solver picks.
        if (hbdd_tools::Apply(level->size(), level->solution) != target) {
            std::cerr << file << ": the solution does not make the target\n";
            ++bad;
        } else if (!shortest || shortest->taps.size() != level->solution.size()) {
            std::cerr << file << ": the solution is not a shortest one\n";
            ++bad;
        } else {
            // The shortest search compares every tap set of the null space.
            curve.push_back({n, static_cast<std::int64_t>(shortest->taps.size()), std::int64_t{1} << shortest->nullity});
        }
    }
    // Levels with faults were never added to the curve, so the median and the largest cover the
    // sound ones only, and nothing is printed when there are none.
    level_tools::PrintDifficultyCurve(std::cout, curve, {.length = "taps", .work = "tap sets compared"}, everyLevel);
    std::cout << (bad ? "levels with faults: " + std::to_string(bad) : std::string("all levels are sound")) << "\n";
    return bad ? 1 : 0;
}

}  // namespace

// The designated initialisers have to stay in the order the fields are declared in. Both callbacks
// return 0 for success and 1 for failure.
int main(int argc, char** argv) {
    return level_tools::RunLevelTool(argc, argv,
                                     {.title = "Makes or checks the 黑白迭代 levels",
                                      .outHelp = "folder to write Map1.json … Map100.json into",
                                      .checkHelp = "folder whose levels to check",
                                      .defaultSeed = hbdd_tools::kDefaultSeed,
                                      .write = [](const std::string& out, std::uint64_t seed) { return writeLevels(out, seed); },
                                      .check = [](const std::string& dir, bool everyLevel) { return checkLevels(dir, everyLevel); }});
}
