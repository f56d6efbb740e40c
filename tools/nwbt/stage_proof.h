#pragma once
// Proves one generated 女娲补天 puzzle without the generator's walk: the net
// is folded onto the cube by rolling from cell to cell, and every face id and
// shown pattern must be what the fold puts there; the board must hold the net
// among decoys numbered -1, -2, ... in reading order; the two holes must be
// neighbours in the net, each with its candidates, its own id once, and
// exactly one candidate that looks like the folded face.
#include "games/nwbt/rules.h"

#include <cstdint>
#include <map>
#include <string>

namespace nwbt_tools {

struct StageProof {
    bool sound = false;
    std::string fault;          // what is wrong, when not sound
    // hole id -> position in its candidate array of the one right answer
    std::map<int, int> answers;
    // The holes lie side by side (false) or one above the other (true).
    bool holesStacked = false;
};

StageProof ProveStage(const NWBT::StageMaker& maker);

// A fresh generator drawing from `random`, with the game's defaults.
NWBT::StageMaker MakeGenerator(std::mt19937_64& random);

// The net's shape up to turns and mirror images, as its rows of '#' and '.'
// joined by '/', the least of the eight readings: one text for each of the
// cube's eleven nets.
std::string NetShape(const NWBT::IdGrid& opens);

}  // namespace nwbt_tools
