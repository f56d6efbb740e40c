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
    int number = 0;    // the level's number, from the file name (7)
    LevelFile level;
};

// Every *.json level in `folder`, by the number of its file name (the game's
// numbering). Throws LevelFormatError for a broken file, a name without a
// number, two files of one number, or a levelNumber that differs from the name's.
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
