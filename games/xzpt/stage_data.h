#pragma once
// StageData: the three grids of the stage in play, replaced at every stage
// start: the goal, the board as dealt, and the board now.
#include "games/xzpt/rules.h"

namespace XZPT {

struct StageData {
    Grid goals;  // four one-coloured quadrants
    Grid maps;   // the deal
    Grid oprs;   // the board now: the deal, then every turn since
};

}  // namespace XZPT
