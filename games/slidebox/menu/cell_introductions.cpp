/*
 * Holds the table of cell introductions and picks those a level needs. Each entry carries its own
 * test over one cell, which IntroductionsOf runs across the level's cells.
 */
#include "games/slidebox/menu/cell_introductions.h"

#include <algorithm>

namespace slidebox {

const std::vector<CellIntroduction>& CellIntroductions() {
    // Built on first use and kept until the program ends, so the pointers IntroductionsOf hands
    // out stay valid.
    static const std::vector<CellIntroduction> all{
        {"IntroducedBlockedCells", "深色格是墙，方块走不进去",
         [](const SquareBlocks& c) { return c.cellType == CellType::Blocked; }},
        {"IntroducedDirectionChangers", "白箭头：方块走上去就转向箭头方向",
         [](const SquareBlocks& c) { return c.block == FieldObjectTypes::DirectionChanger; }},
        {"IntroducedColorChangers", "圆点：方块走上去就染成圆点的颜色",
         [](const SquareBlocks& c) { return c.block == FieldObjectTypes::ColorChanger; }},
        {"IntroducedTeleports", "圆环是传送门：进一个，从另一个出来",
         [](const SquareBlocks& c) { return c.block == FieldObjectTypes::Teleport; }},
    };
    return all;
}

std::vector<const CellIntroduction*> IntroductionsOf(const LevelData& level) {
    std::vector<const CellIntroduction*> shown;
    // Looping over the table first lists a kind once, however many cells show it.
    for (const CellIntroduction& intro : CellIntroductions())
        if (std::any_of(level.levelSqs.begin(), level.levelSqs.end(), intro.shows)) shown.push_back(&intro);
    return shown;
}

}  // namespace slidebox
