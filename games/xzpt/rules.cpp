/*
 * Turns blocks, compares a board with its goal, checks the colour counts of a deal, formats the
 * clock and looks up mode data. These functions keep no state: a board is passed in, and
 * TurnClockwise is the one that changes it.
 */
#include "games/xzpt/rules.h"

#include <array>

namespace XZPT {

bool TurnClockwise(Grid& board, Press p) {
    if (!IsBlock(board.n, p)) return false;
    // The colour at each cell moves one step along the cycle: the last one's
    // comes round to the first.
    std::array<std::int32_t*, 4> cell{};
    for (int k = 0; k < 4; ++k) {
        const auto [r, c] = BlockCell(p, k);
        cell[static_cast<std::size_t>(k)] = &board.at(r, c);
    }
    // Saved before the shift overwrites it. Read clockwise from the top left, colours 1, 2, 3, 4
    // become 4, 1, 2, 3.
    const std::int32_t last = *cell[3];
    *cell[3] = *cell[2];
    *cell[2] = *cell[1];
    *cell[1] = *cell[0];
    *cell[0] = last;
    return true;
}

bool Matches(const Grid& board, const Grid& goal) {
    // Both sizes must agree, because the loop below indexes the two cell lists with the same k.
    if (board.n != goal.n || board.cells.size() != goal.cells.size()) return false;
    for (std::size_t k = 0; k < goal.cells.size(); ++k)
        if (goal.cells[k] > 0 && board.cells[k] != goal.cells[k]) return false;
    return true;
}

bool HasDealtColours(const Grid& board) {
    if (board.n <= 0 || board.n % 2 != 0 || board.cells.size() != static_cast<std::size_t>(board.n * board.n))
        return false;
    std::array<int, kColours + 1> count{};
    for (std::int32_t v : board.cells) {
        // Must come before the count, since v is used as an index; slot 0 stays unused.
        if (v < 1 || v > kColours) return false;
        ++count[static_cast<std::size_t>(v)];
    }
    for (int colour = 1; colour <= kColours; ++colour)
        if (count[static_cast<std::size_t>(colour)] != board.n * board.n / 4) return false;
    return true;
}

std::string ClockText(long long seconds) {
    if (seconds < 0) seconds = 0;
    const long long hours = seconds / 3600;
    // For 7384 seconds: 2 hours, 123 - 120 = 3 minutes and 4 seconds, giving "2:3:4".
    const long long minutes = seconds / 60 - hours * 60;
    return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds % 60);
}

namespace detail_rules {

// Rows must stay in the order of the GameMode values, because InfoOf takes row value - 1. The
// largest board of each form names itself as next, so the sequence stays there.
constexpr ModeInfo kModes[] = {
    {GameMode::Show4X4, 4, true, "试炼4X4", GameMode::Show6X6},
    {GameMode::Show6X6, 6, true, "试炼6X6", GameMode::Show8X8},
    {GameMode::Show8X8, 8, true, "试炼8X8", GameMode::Show8X8},
    {GameMode::Hide4X4, 4, false, "盲推4X4", GameMode::Hide6X6},
    {GameMode::Hide6X6, 6, false, "盲推6X6", GameMode::Hide8X8},
    {GameMode::Hide8X8, 8, false, "盲推8X8", GameMode::Hide8X8},
};

}  // namespace detail_rules

bool IsMode(int value) { return value >= 1 && value <= 6; }

const ModeInfo& InfoOf(GameMode mode) {
    const int value = static_cast<int>(mode);
    return detail_rules::kModes[IsMode(value) ? value - 1 : 0];
}

}  // namespace XZPT
