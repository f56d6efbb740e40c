/*
 * Proves stored levels one by one and then against their neighbours, gathering faults as text
 * instead of stopping the run. CheckLevels loads each file through CheckLevel, which parses it and
 * hands it to checkOne for the solving checks. The nullity left in a report doubles as the sign
 * that the level could be solved, and the order checks rely on it.
 */
#include "tools/hbws/level_check.h"

#include "games/hbws/level_file.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace hbws_tools {

namespace {

// The level's own faults, the order of levels aside.
void checkOne(const hbws::LevelFile& level, LevelReport& report) {
    const BlockSize size = level.mapSize;
    const Cubes start = CubesOf(size, level.blackCubes());
    const std::vector<CubePos> steps = level.steps();
    if (start.none()) report.faults.push_back("it starts all white, so it is passed with no thought");
    // A second tap undoes the first, so steps that turn an all-white block into start also turn
    // start all white.
    if (Apply(size, steps) != start) report.faults.push_back("its solution does not turn it all white");
    const auto shortest = SolveShortest(size, start);
    if (!shortest) {
        report.faults.push_back("no tap set turns it all white");
        // Leaving here keeps nullity at -1, which makes CheckLevels skip the order checks on both
        // sides of this level.
        return;
    }
    report.nullity = shortest->nullity;
    if (shortest->taps.size() < steps.size())
        report.faults.push_back("its solution has " + std::to_string(steps.size()) + " steps, but " +
                                std::to_string(shortest->taps.size()) + " do");
    std::set<int> layers;
    for (const CubePos& p : steps) layers.insert(p.y);
    if (hbws::LayerSwitches(steps) != static_cast<int>(layers.size()))
        report.faults.push_back("its steps are not grouped by layer");
}

// A drop in either dimension is enough: 5 wide with 3 layers counts as smaller than 4 wide with 4.
bool smaller(BlockSize a, BlockSize b) { return a.x < b.x || a.y < b.y; }

}  // namespace

std::filesystem::path LevelPath(const std::filesystem::path& dir, int level) {
    return dir / ("CubeMap" + std::to_string(level) + ".json");
}

LevelReport CheckLevel(const std::filesystem::path& dir, int level) {
    LevelReport report;
    report.level = level;
    std::ifstream in(LevelPath(dir, level), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // Copying through rdbuf leaves the state of `in` alone, so it still tells whether the file
    // opened.
    const auto parsed = in ? hbws::ParseLevel(text.str(), error) : std::nullopt;
    if (!parsed) {
        report.faults.push_back(in ? error : "the file cannot be read");
        return report;
    }
    report.size = parsed->mapSize;
    report.steps = static_cast<int>(parsed->bzSave.size());
    checkOne(*parsed, report);
    return report;
}

std::vector<LevelReport> CheckLevels(const std::filesystem::path& dir, int count) {
    std::vector<LevelReport> reports;
    for (int n = 1; n <= count; ++n) {
        LevelReport report = CheckLevel(dir, n);
        // Used only before the push_back below, which may move the reports and leave this pointer
        // dangling.
        const LevelReport* last = reports.empty() ? nullptr : &reports.back();
        if (last && last->nullity >= 0 && report.nullity >= 0) {
            if (smaller(report.size, last->size)) report.faults.push_back("its block is smaller than the last level's");
            if (report.size == last->size && report.steps < last->steps)
                report.faults.push_back("its solution is shorter than the last level's of the same size");
        }
        reports.push_back(std::move(report));
    }
    return reports;
}

}  // namespace hbws_tools
