// hbws-levels: writes the 黑白无双 levels CubeMap1.json … CubeMap60.json into
// a folder (resources/Gamehbws in the source tree), or proves the ones there.
//
//   hbws-levels --out resources/Gamehbws [--seed N]
//   hbws-levels --check resources/Gamehbws
#include "games/hbws/level_file.h"
#include "tools/hbws/level_check.h"
#include "tools/hbws/level_plan.h"
#include "tools/difficulty_curve.h"
#include "tools/level_tool_cli.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {

// The whole set is generated before the folder is touched, so when GenerateLevels throws, no old
// file has been overwritten; RunLevelTool prints the message and returns 1.
int writeLevels(const fs::path& out, std::uint64_t seed) {
    const auto levels = hbws_tools::GenerateLevels(hbws_tools::PlanLevels(), seed);
    std::error_code ec;
    // With `ec` passed, a folder that cannot be made does not throw here; opening the first file
    // in it then fails and is reported below.
    fs::create_directories(out, ec);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Files count from 1: levels[0] goes to level 1's path.
        const fs::path file = hbws_tools::LevelPath(out, static_cast<int>(i) + 1);
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        f << hbws::WriteLevel(levels[i]);
        if (!f) {
            std::cerr << "cannot write " << file << "\n";
            return 1;
        }
    }
    std::cout << "wrote " << levels.size() << " levels to " << out << "\n";
    return 0;
}

int checkLevels(const fs::path& dir, bool everyLevel) {
    int bad = 0;
    // Holds fault-free levels only. A level that was not read has nullity −1, an undefined shift,
    // so it must carry a fault to stay out; nullity 5 gives 1 << 5 = 32 tap sets.
    std::vector<level_tools::LevelDifficulty> curve;
    for (const auto& r : hbws_tools::CheckLevels(dir, hbws_tools::kLevelCount)) {
        // y counts layers and is printed last: {3, 2, 3} reads 3×3×2.
        std::cout << "level " << r.level << ": " << r.size.x << "×" << r.size.z << "×" << r.size.y << ", "
                  << r.steps << " steps, null space " << r.nullity << "\n";
        for (const std::string& fault : r.faults)
            std::cerr << hbws_tools::LevelPath(dir, r.level) << ": " << fault << "\n";
        // Counts levels, not faults: a level with three faults adds one.
        bad += r.faults.empty() ? 0 : 1;
        // The shortest search compares every tap set of the null space.
        if (r.faults.empty()) curve.push_back({r.level, r.steps, std::int64_t{1} << r.nullity});
    }
    level_tools::PrintDifficultyCurve(std::cout, curve, {.length = "taps", .work = "tap sets compared"}, everyLevel);
    std::cout << (bad ? "levels with faults: " + std::to_string(bad) : std::string("all levels are sound")) << "\n";
    return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Designated initialisers must keep the member order of LevelToolCli; `addOptions` stays
    // empty, so the tool has only the shared options.
    return level_tools::RunLevelTool(argc, argv,
                                     {.title = "Makes or proves the 黑白无双 levels",
                                      .outHelp = "folder to write CubeMap1.json … into",
                                      .checkHelp = "folder whose levels to prove",
                                      .defaultSeed = hbws_tools::kDefaultSeed,
                                      .write = [](const std::string& out, std::uint64_t seed) { return writeLevels(out, seed); },
                                      .check = [](const std::string& dir, bool everyLevel) { return checkLevels(dir, everyLevel); }});
}
