#pragma once
// The one-line introductions of the board's kinds of cell beyond squares and
// stars (which the rule line under the title explains): dark cells,
// direction changers (white arrows), colour changers (dots) and teleports
// (rings). Each is introduced once, by a line under the board, the first
// time a level shows it; the settings store remembers which were introduced (PrefsCenter).
#include "games/slidebox/rules.h"

#include <vector>

namespace slidebox {

// The rule of the game, in one line.
inline constexpr const char* kRuleLine = "点方块，同色的都顺箭头走一格；星星全盖上同色方块过关";

struct CellIntroduction {
    const char* storedKey;  // set to 1 once introduced
    const char* toast;      // the line that introduces it
    // Whether the cell (its object and its type) is of this kind.
    bool (*shows)(const SquareBlocks& cell);
};

// Every introduction, in the order the campaign brings them in.
const std::vector<CellIntroduction>& CellIntroductions();

// The introductions of the kinds `level` shows, in that order.
std::vector<const CellIntroduction*> IntroductionsOf(const LevelData& level);

}  // namespace slidebox
