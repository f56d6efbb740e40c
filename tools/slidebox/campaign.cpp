#include "tools/slidebox/campaign.h"

namespace slidebox_tools {
namespace {

// A run of levels made from one recipe; the shortest solution grows by one
// tap every `tapsGrowEvery` levels, from `firstMinTaps`, within `tapsSpread`.
struct Stage {
    int levels;
    int rows, columns, squares, colors;
    int blocked, dirChangers, colorChangers, teleportPairs;
    int firstMinTaps, tapsGrowEvery, tapsSpread;
    bool needPush, needTurn, needRecolour, needTeleport;
    bool needBlocked = false;
    bool farthest = false;   // hard levels: stars where the squares are farthest from the start
    int minStates = 0;       // the solver must explore at least this many states
};

const Stage kStages[] = {
    // lv  rows cols sq col  blk dir clr tp  taps grow spread  push   turn   recol  tele
    {1, 3, 3, 1, 1, 0, 0, 0, 0, 1, 9, 0, false, false, false, false},  // one colour: all move
    {2, 3, 4, 2, 1, 0, 0, 0, 0, 2, 1, 0, false, false, false, false},
    {5, 4, 4, 3, 2, 0, 0, 0, 0, 3, 2, 1, true, false, false, false},  // pushing the other colour
    {6, 5, 5, 4, 3, 0, 0, 0, 0, 4, 2, 1, true, false, false, false},  // three colours
    {6, 5, 5, 4, 2, 4, 0, 0, 0, 4, 2, 1, true, false, false, false},  // blocked cells
    {7, 5, 5, 3, 2, 2, 3, 0, 0, 4, 2, 1, false, true, false, false},  // direction changers
    {7, 5, 6, 4, 3, 2, 0, 2, 0, 4, 2, 1, false, false, true, false},  // colour changers
    {4, 5, 5, 3, 2, 2, 0, 0, 1, 3, 2, 1, false, false, false, true},  // one teleport pair
    {4, 6, 6, 3, 2, 2, 0, 0, 2, 5, 2, 1, false, false, false, true},  // two pairs
    {4, 6, 6, 5, 3, 3, 2, 1, 1, 7, 2, 2, true, false, false, false},  // everything together
    {4, 7, 7, 6, 3, 3, 3, 1, 2, 9, 2, 2, true, false, false, false},
    // The hard tail: four colours circling through direction changers and
    // teleports, the stars on the arrangement farthest from the start that
    // the recipe allows; each run of five levels needs one kind of object.
    // lv  rows cols sq col  blk dir clr tp  taps grow spread  push   turn   recol  tele   blocked  far   states
    {5, 7, 7, 7, 4, 5, 7, 1, 1, 14, 3, 2, true, false, false, false, true, true, 0},
    {5, 7, 7, 7, 4, 5, 7, 1, 1, 16, 3, 2, true, true, false, false, false, true, 2'000},
    {5, 7, 7, 7, 4, 5, 7, 2, 1, 18, 3, 2, true, false, true, false, false, true, 5'000},
    {5, 7, 7, 8, 4, 5, 8, 1, 2, 20, 3, 2, true, false, false, true, false, true, 10'000},
    {5, 8, 8, 8, 4, 6, 9, 2, 2, 22, 3, 2, true, false, true, false, true, true, 20'000},
    {5, 8, 8, 9, 4, 6, 9, 1, 2, 24, 3, 2, true, true, false, false, true, true, 30'000},
    {5, 8, 8, 9, 4, 6, 9, 2, 2, 26, 3, 2, true, false, true, false, false, true, 45'000},
    {5, 8, 8, 9, 4, 6, 10, 1, 2, 28, 3, 2, true, false, false, true, false, true, 60'000},
    {5, 8, 8, 10, 4, 6, 10, 2, 2, 30, 3, 2, true, false, false, false, true, true, 80'000},
    {5, 8, 8, 10, 4, 6, 10, 2, 2, 32, 3, 2, true, true, false, false, true, true, 100'000},
};

}  // namespace

std::vector<LevelRecipe> CampaignRecipes() {
    std::vector<LevelRecipe> recipes;
    for (const Stage& stage : kStages) {
        for (int i = 0; i < stage.levels; ++i) {
            LevelRecipe r;
            r.rows = stage.rows;
            r.columns = stage.columns;
            r.squares = stage.squares;
            r.colors = stage.colors;
            r.blocked = stage.blocked;
            r.dirChangers = stage.dirChangers;
            r.colorChangers = stage.colorChangers;
            r.teleportPairs = stage.teleportPairs;
            r.minTaps = stage.firstMinTaps + i / stage.tapsGrowEvery;
            r.maxTaps = r.minTaps + stage.tapsSpread;
            r.needPush = stage.needPush;
            r.needTurn = stage.needTurn;
            r.needRecolour = stage.needRecolour;
            r.needTeleport = stage.needTeleport;
            r.needBlocked = stage.needBlocked;
            r.farthestGoal = stage.farthest;
            r.minStates = static_cast<std::size_t>(stage.minStates);
            recipes.push_back(r);
        }
    }
    return recipes;
}

}  // namespace slidebox_tools
