#pragma once
// 数值华容道's rules, free of the engine: the scene (GameControy), the solver
// in tools/szhrd and the tests all slide, deal and check saves by these.
//
// A board of n × n cells holds the numbers 1 … n² − 1 and one empty cell.
// Positions run 1 … n², row by row from the top-left; position p is in row
// (p − 1) div n and column (p − 1) mod n. A tile next to the empty cell (left,
// right, above or below, never across the end of a row) slides into it.
// The board is solved when every number stands on its own position.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace szhrd {

inline constexpr int kMinSize = 3;
inline constexpr int kMaxSize = 8;
// The number of the empty cell, in boards and saved games.
inline constexpr int kEmpty = -1;

// cells[p − 1] is the number at position p (kEmpty for the empty cell).
using Board = std::vector<int>;

inline int RowOf(int n, int position) { return (position - 1) / n; }
inline int ColumnOf(int n, int position) { return (position - 1) % n; }

// The position offsets of the four neighbours, in the order they are tried:
// left, right, up, down.
inline std::array<int, 4> NeighbourOffsets(int n) { return {-1, +1, -n, +n}; }

// The position the tile at `position` slides into: the first neighbour in
// NeighbourOffsets order that lies on the board, in the same row for left and
// right, and is empty (isEmpty(p)). 0 when there is none.
template <class IsEmpty>
int EmptyNeighbour(int n, int position, IsEmpty&& isEmpty) {
    const int cells = n * n;
    for (int offset : NeighbourOffsets(n)) {
        if (offset == -1 && (position - 1) % n == 0) continue;  // first cell of its row
        if (offset == +1 && position % n == 0) continue;        // last cell of its row
        const int p = position + offset;
        if (p >= 1 && p <= cells && isEmpty(p)) return p;
    }
    return 0;
}

// Taps the tile at `position`: it slides into the empty neighbour. False,
// and the board unchanged, when there is none (or the position is off the
// board or is the empty cell itself).
bool Tap(Board& board, int n, int position);

// The empty cell's position, 0 when the board has none.
int EmptyPosition(const Board& board);
bool IsSolved(const Board& board);
// Solvable: the permutation's parity, the empty cell counted as number n²,
// equals the parity of the empty cell's distance (rows plus columns) from
// position n². Assumes the board holds every number once.
bool IsSolvable(const Board& board, int n);
// Pairs i < j with sequence[i] > sequence[j].
long Inversions(const std::vector<int>& sequence);

// The shuffle: takes the numbers 1 … n² − 1 one at a time at random out of the
// remaining ones (pick(k) answers an index in [0, k)), counting the inversions
// as it goes; when their count is odd it swaps the last two numbers. With the
// empty cell after the last number the board is then solvable.
template <class Pick>
std::vector<int> RandomNum(int n, Pick&& pick) {
    const int count = n * n - 1;
    std::vector<int> remaining;  // kept ascending, so a number's index tells how many smaller ones remain
    remaining.reserve(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) remaining.push_back(k);
    std::vector<int> sequence;
    sequence.reserve(static_cast<std::size_t>(count));
    long inversions = 0;
    while (!remaining.empty()) {
        const int size = static_cast<int>(remaining.size());
        const int index = pick(size);
        const int number = remaining[static_cast<std::size_t>(index)];
        // The earlier numbers greater than it: all greater ones, less those still remaining.
        inversions += (count - number) - (size - 1 - index);
        sequence.push_back(number);
        remaining.erase(remaining.begin() + index);
    }
    if (inversions % 2 != 0 && count >= 2) std::swap(sequence[sequence.size() - 1], sequence[sequence.size() - 2]);
    return sequence;
}

// A playing board: RandomNum's sequence, the empty cell last; dealt again
// while it comes out solved, so a game never starts finished.
template <class Pick>
Board Deal(int n, Pick&& pick) {
    Board board;
    do {
        board = RandomNum(n, pick);
        board.push_back(kEmpty);
    } while (IsSolved(board));
    return board;
}

// One item of a saved game: the number a tile shows (kEmpty for the empty
// cell) and the position it stands on.
struct SaveItem {
    int showID = kEmpty;
    int dicID = 0;
    bool operator==(const SaveItem&) const = default;
};

// "showID|dicID" items joined with ",": "7|1,-1|16,…".
std::string WriteSave(const std::vector<SaveItem>& items);
// The items of a board in position order.
std::vector<SaveItem> ItemsOf(const Board& board);
// The text split at ",", as the saved game's items (none for an empty text).
std::vector<std::string> SplitItems(std::string_view text);

// Reads a saved game of size n: exactly n² items "a|b" of decimal integers,
// each position 1 … n² once, each number 1 … n² − 1 and kEmpty once, a
// solvable board that is not solved. nullopt, with `error` saying what is
// wrong, otherwise.
std::optional<Board> ReadSave(const std::vector<std::string>& items, int n, std::string& error);

}  // namespace szhrd
