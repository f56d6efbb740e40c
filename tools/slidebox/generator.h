#pragma once
// Makes levels: random layouts of blocked cells, changers, teleports and
// squares; a random run of taps from that layout decides where the stars go
// (so the level is solvable), and the solver then finds the shortest
// solution, which must meet the recipe's length and use what it introduces.
#include "tools/slidebox/level_file.h"
#include "tools/slidebox/solver.h"

#include <cstdint>
#include <cstddef>
#include <optional>

namespace slidebox_tools {

struct LevelRecipe {
    int rows = 3, columns = 3;
    int squares = 1;
    int colors = 1;         // distinct square colours (at most 4)
    int blocked = 0;
    int dirChangers = 0;
    int colorChangers = 0;
    int teleportPairs = 0;  // at most 2: one pair of each teleport colour
    int minTaps = 1, maxTaps = 1;
    // What the shortest solution must do at least once.
    bool needPush = false, needTurn = false, needRecolour = false, needTeleport = false;
    bool needBlocked = false;  // a blocked cell holds a group back at least once
    // Hard levels: the stars go where the squares are first found after
    // minTaps..maxTaps taps by a breadth-first search of the layout (exact
    // shortest solutions), instead of at the end of a random run of taps.
    bool farthestGoal = false;
    std::size_t minStates = 0;         // the solver must explore at least this many states
    std::size_t searchStates = 300'000;  // the layout search's limit
};

// The square colours levels use, and the two teleport colours the game's
// editor settings name (a teleport of another colour keeps stale colours).
Rgba SquareColor(int index);
Rgba TeleportColor(int index);
// A scale that fits `columns` cells across a portrait screen.
double ScaleForColumns(int columns);

struct GeneratedLevel {
    LevelFile level;
    Solution solution;
};

// The best of the accepted candidates found within `attempts` tries from
// `seed` (deterministic), or nothing when none was accepted.
std::optional<GeneratedLevel> GenerateLevel(const LevelRecipe& recipe, std::uint64_t seed, int attempts = 4000);

}  // namespace slidebox_tools
