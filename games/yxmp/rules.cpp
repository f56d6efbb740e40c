/*
 * Decides moves, colours, passes and board geometry from plain grids, with no state of its own. A
 * swipe goes through Neighbour and CanEnter inside MovePiece, which changes only oprs; LookOf and
 * IsFinished then compare pieces with maps. The remaining functions check or deal a stage and lay
 * the board out.
 */
#include "games/yxmp/rules.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace yxmp {

const char* DirectionName(Direction d) {
    switch (d) {
    case Direction::Left: return "Left";
    case Direction::Right: return "Right";
    case Direction::Up: return "Up";
    case Direction::Down: return "Down";
    }
    return "?";
}

std::optional<Direction> DirectionNamed(const char* name) {
    // Matching is exact and case-sensitive; a null or unknown name gives nullopt.
    for (Direction d : kDirections)
        if (name && std::strcmp(name, DirectionName(d)) == 0) return d;
    return std::nullopt;
}

// The result may lie off the board; CanEnter is what rejects it.
Cell Neighbour(Cell from, Direction d) {
    switch (d) {
    case Direction::Left: return {from.x - 1, from.y};
    case Direction::Right: return {from.x + 1, from.y};
    case Direction::Up: return {from.x, from.y - 1};
    case Direction::Down: return {from.x, from.y + 1};
    }
    return from;
}

bool CanEnter(const StageData& stage, Cell to) {
    // The Contains tests must come first, because at() does not check its indices.
    return stage.maps.Contains(to.x, to.y) && stage.oprs.Contains(to.x, to.y) && stage.oprs.at(to.x, to.y) <= 0 &&
           stage.maps.at(to.x, to.y) >= 0;
}

bool MovePiece(StageData& stage, Cell from, Direction d) {
    if (!stage.oprs.Contains(from.x, from.y)) return false;
    const int value = stage.oprs.at(from.x, from.y);
    if (value <= 0) return false;
    const Cell to = Neighbour(from, d);
    if (!CanEnter(stage, to)) return false;
    // Every check is done by now, so the two writes always happen together and the piece is
    // neither lost nor doubled.
    stage.oprs.at(from.x, from.y) = 0;
    stage.oprs.at(to.x, to.y) = value;
    return true;
}

PieceLook LookOf(int mapValue, int pieceValue) {
    // Equality is tested first, so what remains is a plain cell or another piece's target: piece 2
    // is Right on 2, Normal on 0 and Error on 3.
    if (mapValue == pieceValue) return PieceLook::Right;
    if (mapValue <= 0) return PieceLook::Normal;
    return PieceLook::Error;
}

bool IsFinished(const Grid& maps, const Grid& oprs) {
    for (int x = 0; x < maps.X(); ++x)
        for (int y = 0; y < maps.Y(); ++y) {
            const int m = maps.at(x, y);
            // A target outside oprs counts as uncovered. A map without targets is finished at
            // once.
            if (m > 0 && (!oprs.Contains(x, y) || oprs.at(x, y) != m)) return false;
        }
    return true;
}

bool IsWellFormed(const Grid& maps, const Grid& nums) {
    std::set<int> targets, pieces;
    // insert reports false for a number already in the set, which is how duplicates are found.
    // Targets must be collected before the pieces are checked against them.
    for (std::size_t k = 0; k < maps.size(); ++k)
        if (const int m = maps.entry(k); m > 0 && !targets.insert(m).second) return false;
    for (std::size_t k = 0; k < nums.size(); ++k) {
        const int n = nums.entry(k);
        if (n <= 0) continue;
        if (!pieces.insert(n).second || !targets.count(n)) return false;
    }
    // Pieces without a target were rejected above, so only targets without a piece are left to
    // find.
    return std::all_of(targets.begin(), targets.end(), [&](int m) { return pieces.count(m) != 0; });
}

StageData DealFallback(std::mt19937_64& random) {
    constexpr int kSide = 4, kPieces = 4;
    StageData stage(kSide, kSide);
    // Positions 0..15 stand for 1..16: position p is cell [p div 4, p mod 4].
    std::vector<int> free(kSide * kSide);
    for (int p = 0; p < kSide * kSide; ++p) free[static_cast<std::size_t>(p)] = p;
    // Draws a random free position and removes it, so no cell comes up twice. Position 6 becomes
    // cell [1, 2].
    auto draw = [&] {
        std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
        const std::size_t i = pick(random);
        const int p = free[i];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
        return Cell{p / kSide, p % kSide};
    };
    for (int k = 1; k <= kPieces; ++k) {
        const Cell c = draw();
        stage.maps.at(c.x, c.y) = k;
    }
    for (int k = 1; k <= kPieces; ++k) {
        const Cell c = draw();  // from the twelve cells no target took
        stage.nums.at(c.x, c.y) = k;
    }
    // oprs must start as a copy of nums, or the dealt board would have no pieces to move.
    stage.oprs = stage.nums;
    return stage;
}

CellPosition CellPositionOf(int X, int Y, int width, int height, Cell c) {
    // For X = 4 and width 100 this is 100 × −3 / 2 = −150, which puts the columns at −150, −50, 50
    // and 150. Multiplying before halving keeps the half pitch of even boards.
    const int x0 = width * (1 - X) / 2;   // integer division truncates toward zero
    const int y0 = height * (Y - 1) / 2;
    return {x0 + c.x * width, y0 - c.y * height};
}

float FitScale(int X, int Y, int width, int height, float areaWidth, float areaHeight) {
    const float w = static_cast<float>(X) * static_cast<float>(width);
    const float h = static_cast<float>(Y) * static_cast<float>(height);
    // Starts at 1, so a small board is never enlarged. An 8 × 6 board of pitch 100 is 800 × 600,
    // and in a 640 square it gets 640 / 800 = 0.8.
    float scale = 1;
    if (w > areaWidth && w > 0) scale = std::min(scale, areaWidth / w);
    if (h > areaHeight && h > 0) scale = std::min(scale, areaHeight / h);
    return scale;
}

}  // namespace yxmp
