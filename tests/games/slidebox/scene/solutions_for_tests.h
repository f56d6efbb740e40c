#pragma once
// The shipped levels in play order with the solver's shortest solution of each.
#include "tools/slidebox/solutions_file.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace slidebox_scene_testing {

struct LevelToReplay {
    int level = 0;  // the level's number (its file name's)
    std::string file;
    std::vector<slidebox_tools::Tap> taps;
    bool hasTeleports = false;
};

inline std::vector<LevelToReplay> ShippedLevelsToReplay() {
    std::map<std::string, std::vector<slidebox_tools::Tap>> byFile;
    for (auto& s : slidebox_tools::ReadSolutionsFile(slidebox_tools::ShippedSolutionsPath()))
        byFile[s.file] = s.taps;
    std::vector<LevelToReplay> levels;
    for (const auto& named : slidebox_tools::LoadLevelFolder(slidebox_tools::ShippedLevelsFolder())) {
        LevelToReplay l{named.number, named.file, byFile[named.file], false};
        for (const auto& e : named.level.levelSqs)
            if (e.block == slidebox_tools::Block::Teleport) l.hasTeleports = true;
        levels.push_back(std::move(l));
    }
    return levels;
}

inline void PrintTo(const LevelToReplay& level, std::ostream* out) { *out << level.file; }

// Level n's taps (n 1-based in play order).
inline std::vector<slidebox_tools::Tap> SolutionOfLevel(int level) {
    auto levels = ShippedLevelsToReplay();
    return level >= 1 && level <= static_cast<int>(levels.size()) ? levels[level - 1].taps
                                                                   : std::vector<slidebox_tools::Tap>{};
}

}  // namespace slidebox_scene_testing
