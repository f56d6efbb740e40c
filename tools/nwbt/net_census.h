#pragma once
// Generates and proves 女娲补天 puzzles for a run of seeds, counting how often
// each net shape and each placement of the holes occurs.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>

namespace nwbt_tools {

struct Census {
    int proved = 0;
    int faulty = 0;
    std::map<std::string, int> nets;  // NetShape -> puzzles
    int holesSideBySide = 0;
    int holesStacked = 0;
};

// Seeds first .. first + count - 1, each a fresh generator on
// std::mt19937_64(seed); faults are written to `faults` with their seed.
Census CheckSeeds(std::uint64_t first, std::uint64_t count, std::ostream& faults);

void PrintCensus(const Census& census, std::ostream& out);

}  // namespace nwbt_tools
