#pragma once
// The shipped levels and their recorded shortest solutions. The solutions
// live beside the tools, not among the level resources: the game reads every
// text in its level folder as a level.
#include "tools/slidebox/level_file.h"
#include "tools/slidebox/solver.h"

#include <string>
#include <vector>

namespace slidebox_tools {

struct NamedLevel {
    std::string file;  // file name, e.g. "Level07.json"
    LevelFile level;
};

// Every *.json level in `folder`, in the game's play order (by levelNumber;
// equal numbers by file name). Throws LevelFormatError for a broken file.
std::vector<NamedLevel> LoadLevelFolder(const std::string& folder);

struct RecordedSolution {
    std::string file;
    int levelNumber = 0;
    std::vector<Tap> taps;
    std::size_t statesExplored = 0;
};

std::vector<RecordedSolution> ReadSolutionsFile(const std::string& path);  // throws LevelFormatError
void WriteSolutionsFile(const std::string& path, const std::vector<RecordedSolution>& solutions);

// Where the source tree keeps them (compiled in for tests and benchmarks).
std::string ShippedLevelsFolder();
std::string ShippedSolutionsPath();

}  // namespace slidebox_tools
