#include "tools/szhrd/solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <queue>

namespace szhrd_tools {

using szhrd::Board;
using szhrd::kEmpty;

namespace detail_shortest {

constexpr int kCells = 9;
constexpr int kStates = 362880;  // 9!
using Cells = std::array<std::uint8_t, kCells>;  // 0 = the empty cell

// The permutation's rank among all 9! (its Lehmer code).
std::uint32_t rankOf(const Cells& c) {
    static constexpr std::uint32_t factorial[kCells] = {40320, 5040, 720, 120, 24, 6, 2, 1, 1};
    std::uint32_t rank = 0;
    for (int i = 0; i < kCells; ++i) {
        std::uint32_t smaller = 0;
        for (int j = i + 1; j < kCells; ++j) smaller += c[static_cast<std::size_t>(j)] < c[static_cast<std::size_t>(i)];
        rank += smaller * factorial[i];
    }
    return rank;
}

int manhattan(const Cells& c) {
    int sum = 0;
    for (int i = 0; i < kCells; ++i) {
        const int v = c[static_cast<std::size_t>(i)];
        if (v == 0) continue;
        sum += std::abs(i / 3 - (v - 1) / 3) + std::abs(i % 3 - (v - 1) % 3);
    }
    return sum;
}

int blankOf(const Cells& c) { return static_cast<int>(std::find(c.begin(), c.end(), 0) - c.begin()); }

struct Open {
    int f, g;
    Cells cells;
    bool operator>(const Open& o) const { return f != o.f ? f > o.f : g < o.g; }
};

}  // namespace detail_shortest

std::optional<Taps> SolveShortest(const Board& board) {
    using namespace detail_shortest;
    if (board.size() != kCells || !szhrd::IsSolvable(board, 3)) return std::nullopt;
    Cells start{};
    for (int i = 0; i < kCells; ++i) {
        const int v = board[static_cast<std::size_t>(i)];
        start[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v == kEmpty ? 0 : v);
    }
    const Cells goal{1, 2, 3, 4, 5, 6, 7, 8, 0};
    const std::uint32_t startRank = rankOf(start), goalRank = rankOf(goal);
    std::vector<std::uint8_t> best(kStates, 0xFF);       // fewest taps found to each state
    std::vector<std::int8_t> previousBlank(kStates, -1);  // where the empty cell was before the last tap
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    best[startRank] = 0;
    open.push({manhattan(start), 0, start});
    while (!open.empty()) {
        const Open top = open.top();
        open.pop();
        const std::uint32_t rank = rankOf(top.cells);
        if (top.g > best[rank]) continue;  // a stale entry
        if (rank == goalRank) {
            Taps taps;
            Cells c = top.cells;
            for (std::uint32_t r = rank; r != startRank; r = rankOf(c)) {
                const int tapped = blankOf(c);  // the tile came from where the empty cell is now
                const int from = previousBlank[r];
                taps.push_back(tapped + 1);
                std::swap(c[static_cast<std::size_t>(tapped)], c[static_cast<std::size_t>(from)]);
            }
            std::reverse(taps.begin(), taps.end());
            return taps;
        }
        const int blank = blankOf(top.cells);
        const int row = blank / 3, column = blank % 3;
        const int neighbours[4] = {column > 0 ? blank - 1 : -1, column < 2 ? blank + 1 : -1,
                                   row > 0 ? blank - 3 : -1, row < 2 ? blank + 3 : -1};
        for (int tile : neighbours) {
            if (tile < 0) continue;
            Cells next = top.cells;
            std::swap(next[static_cast<std::size_t>(tile)], next[static_cast<std::size_t>(blank)]);
            const std::uint32_t nextRank = rankOf(next);
            const int g = top.g + 1;
            if (g >= best[nextRank]) continue;
            best[nextRank] = static_cast<std::uint8_t>(g);
            previousBlank[nextRank] = static_cast<std::int8_t>(blank);
            open.push({g + manhattan(next), g, next});
        }
    }
    return std::nullopt;
}

namespace detail_constructive {

// The board being solved, cells 0-based (cell = position − 1), with the
// cells already in place locked and every tap recorded.
class Builder {
public:
    Builder(Board board, int n) : board_(std::move(board)), n_(n), locked_(board_.size(), 0) {}

    bool run() {
        for (int r = 0; r + 2 < n_; ++r)
            if (!row(r)) return false;
        for (int c = 0; c + 2 < n_; ++c)
            if (!column(c)) return false;
        return lastBlock();
    }
    Taps taps() && { return std::move(taps_); }

private:
    int cell(int r, int c) const { return r * n_ + c; }
    int numberFor(int cell) const { return cell + 1; }
    int find(int number) const {
        return static_cast<int>(std::find(board_.begin(), board_.end(), number) - board_.begin());
    }
    bool adjacent(int a, int b) const {
        return (a / n_ == b / n_ && std::abs(a - b) == 1) || std::abs(a - b) == n_;
    }
    // The tile at `cell` slides into the empty cell next to it.
    void tap(int cell) {
        const int blank = find(kEmpty);
        std::swap(board_[static_cast<std::size_t>(cell)], board_[static_cast<std::size_t>(blank)]);
        taps_.push_back(cell + 1);
    }

    // A shortest way from `from` to `to` over unlocked cells other than
    // `avoid` (from and to excluded from the test); empty when there is none.
    std::vector<int> path(int from, int to, int avoid) const {
        if (from == to) return {from};
        const int cells = n_ * n_;
        std::vector<int> previous(static_cast<std::size_t>(cells), -2);
        std::deque<int> queue{from};
        previous[static_cast<std::size_t>(from)] = -1;
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            const int r = at / n_, c = at % n_;
            const int next[4] = {c > 0 ? at - 1 : -1, c + 1 < n_ ? at + 1 : -1, r > 0 ? at - n_ : -1,
                                 r + 1 < n_ ? at + n_ : -1};
            for (int q : next) {
                if (q < 0 || previous[static_cast<std::size_t>(q)] != -2) continue;
                if (q != to && (locked_[static_cast<std::size_t>(q)] || q == avoid)) continue;
                previous[static_cast<std::size_t>(q)] = at;
                if (q == to) {
                    std::vector<int> way{to};
                    for (int p = at; p != -1; p = previous[static_cast<std::size_t>(p)]) way.push_back(p);
                    std::reverse(way.begin(), way.end());
                    return way;
                }
                queue.push_back(q);
            }
        }
        return {};
    }

    // Walks the empty cell to `target` without touching locked cells or `avoid`.
    bool blankTo(int target, int avoid = -1) {
        const std::vector<int> way = path(find(kEmpty), target, avoid);
        if (way.empty() || locked_[static_cast<std::size_t>(target)] || target == avoid) return false;
        for (std::size_t i = 1; i < way.size(); ++i) tap(way[i]);
        return true;
    }

    // Brings tile `number` to `target` a cell at a time: the empty cell goes
    // round to the next cell of the tile's way, then the tile slides into it.
    bool tileTo(int number, int target) {
        const std::vector<int> way = path(find(number), target, -1);
        if (way.empty()) return false;
        for (std::size_t i = 1; i < way.size(); ++i) {
            if (!blankTo(way[i], way[i - 1])) return false;
            tap(way[i - 1]);
        }
        return true;
    }

    bool place(int number, int target) {
        if (!tileTo(number, target)) return false;
        lock(target, true);
        return true;
    }
    int at(int cell) const { return board_[static_cast<std::size_t>(cell)]; }
    void lock(int cell, bool locked) { locked_[static_cast<std::size_t>(cell)] = locked ? 1 : 0; }

    // A pair of cells that is placed together: `first` next to the part
    // already placed, `second` at the board's edge beyond it (the end of a
    // row, the bottom of a column of the last two rows); `beside` is the free
    // cell next to `first` away from the placed part, `exit` the one next to
    // `second`. The second's tile is parked on `first`, the first's on
    // `beside`, the empty cell goes to `second`, and two taps bring both home.
    // Parked that way, `second` is a dead end: when the first's tile is in it,
    // or the empty cell is in it with the first's tile at its exit, the pair
    // is finished by a search over `window` (the 2 × 3 block holding the four
    // cells), where every placement of the two tiles and the empty cell can be
    // reached.
    bool pair(int first, int second, int beside, int exit, const std::array<int, 6>& window) {
        const int a = numberFor(first), b = numberFor(second);
        if (at(first) == a && at(second) == b) {
            lock(first, true);
            lock(second, true);
            return true;
        }
        if (!place(b, first)) return false;
        const bool trapped = at(second) == a || (at(second) == kEmpty && at(exit) == a);
        if (!trapped) {
            if (!place(a, beside) || !blankTo(second)) return false;
            lock(first, false);
            lock(beside, false);
            tap(first);   // b slides into `second`
            tap(beside);  // a slides into `first`
        } else {
            if (at(second) == a && !blankTo(exit, second)) return false;
            lock(first, false);
            if (!finishInWindow(window, a, b, first, second)) return false;
        }
        lock(first, true);
        lock(second, true);
        return true;
    }

    // Breadth-first over where tiles a and b and the empty cell stand inside
    // `window` (all three must be in it) until a is on `ta` and b on `tb`;
    // plays the taps found.
    bool finishInWindow(const std::array<int, 6>& window, int a, int b, int ta, int tb) {
        auto indexOf = [&](int cell) {
            return static_cast<int>(std::find(window.begin(), window.end(), cell) - window.begin());
        };
        const int pa = indexOf(find(a)), pb = indexOf(find(b)), pe = indexOf(find(kEmpty));
        if (pa == 6 || pb == 6 || pe == 6) return false;
        auto key = [](int x, int y, int z) { return (x * 6 + y) * 6 + z; };
        std::array<int, 216> previous;
        previous.fill(-1);
        const int start = key(pa, pb, pe);
        previous[static_cast<std::size_t>(start)] = start;
        std::deque<int> queue{start};
        const int goalA = indexOf(ta), goalB = indexOf(tb);
        while (!queue.empty()) {
            const int state = queue.front();
            queue.pop_front();
            const int x = state / 36, y = state / 6 % 6, z = state % 6;
            if (x == goalA && y == goalB) {
                std::vector<int> empties;  // where the empty cell stood, goal back to start
                for (int k = state; k != start; k = previous[static_cast<std::size_t>(k)]) empties.push_back(k % 6);
                std::reverse(empties.begin(), empties.end());
                for (int e : empties) tap(window[static_cast<std::size_t>(e)]);  // the tile there slides into the empty cell
                return true;
            }
            for (int q = 0; q < 6; ++q) {
                if (!adjacent(window[static_cast<std::size_t>(z)], window[static_cast<std::size_t>(q)])) continue;
                const int nx = x == q ? z : x, ny = y == q ? z : y;
                const int next = key(nx, ny, q);
                if (previous[static_cast<std::size_t>(next)] != -1) continue;
                previous[static_cast<std::size_t>(next)] = state;
                queue.push_back(next);
            }
        }
        return false;
    }

    bool row(int r) {
        for (int c = 0; c + 2 < n_; ++c)
            if (!place(numberFor(cell(r, c)), cell(r, c))) return false;
        const int c = n_ - 2;
        return pair(cell(r, c), cell(r, c + 1), cell(r + 1, c), cell(r + 1, c + 1),
                    {cell(r, c), cell(r, c + 1), cell(r + 1, c), cell(r + 1, c + 1), cell(r + 2, c), cell(r + 2, c + 1)});
    }

    bool column(int c) {
        const int r = n_ - 2;
        return pair(cell(r, c), cell(r + 1, c), cell(r, c + 1), cell(r + 1, c + 1),
                    {cell(r, c), cell(r + 1, c), cell(r, c + 1), cell(r + 1, c + 1), cell(r, c + 2), cell(r + 1, c + 2)});
    }

    // The last 2 × 2 block: the empty cell goes round it until it is solved
    // (a solvable board is solved within twelve steps).
    bool lastBlock() {
        const int ring[4] = {cell(n_ - 2, n_ - 2), cell(n_ - 2, n_ - 1), cell(n_ - 1, n_ - 1), cell(n_ - 1, n_ - 2)};
        for (int step = 0; step < 12 && !szhrd::IsSolved(board_); ++step) {
            const int blank = find(kEmpty);
            const int at = static_cast<int>(std::find(std::begin(ring), std::end(ring), blank) - std::begin(ring));
            if (at == 4) return false;
            tap(ring[(at + 1) % 4]);
        }
        return szhrd::IsSolved(board_);
    }

    Board board_;
    int n_;
    std::vector<char> locked_;
    Taps taps_;
};

}  // namespace detail_constructive

std::optional<Taps> SolveConstructive(const Board& board, int n) {
    if (n < 3 || static_cast<int>(board.size()) != n * n || !szhrd::IsSolvable(board, n)) return std::nullopt;
    detail_constructive::Builder builder(board, n);
    if (!builder.run()) return std::nullopt;
    return std::move(builder).taps();
}

std::optional<Taps> Solve(const Board& board, int n) {
    return n == 3 ? SolveShortest(board) : SolveConstructive(board, n);
}

std::optional<Board> Replay(Board board, int n, const Taps& taps) {
    for (int p : taps)
        if (!szhrd::Tap(board, n, p)) return std::nullopt;
    return board;
}

}  // namespace szhrd_tools
