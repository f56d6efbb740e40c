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
            recipes.push_back(r);
        }
    }
    return recipes;
}

}  // namespace slidebox_tools
