#include "tools/xzpt/solver.h"

#include <algorithm>
#include <array>
#include <limits>
#include <queue>
#include <unordered_map>

namespace xzpt_tools {

namespace detail_solver {

using Cell = std::pair<int, int>;

// The 2 × 4 window: cells 0..3 the top row, 4..7 the bottom row; block k
// (0..2) has its top-left cell at window column k.
namespace window {

constexpr int kCells = 8;
constexpr int kBlocks = 3;
using Arrangement = std::array<std::uint8_t, kCells>;  // at each cell: the window cell its piece came from

struct Entry {
    Arrangement at;
    int parent;        // index of the entry one press shorter, −1 for the start
    std::uint8_t block;
};

Arrangement Pressed(const Arrangement& a, int block) {
    const int tl = block, tr = block + 1, br = 4 + block + 1, bl = 4 + block;
    Arrangement b = a;
    b[static_cast<std::size_t>(tl)] = a[static_cast<std::size_t>(bl)];
    b[static_cast<std::size_t>(bl)] = a[static_cast<std::size_t>(br)];
    b[static_cast<std::size_t>(br)] = a[static_cast<std::size_t>(tr)];
    b[static_cast<std::size_t>(tr)] = a[static_cast<std::size_t>(tl)];
    return b;
}

std::uint32_t Key(const Arrangement& a) {
    std::uint32_t key = 0;
    for (std::uint8_t v : a) key = key * 8 + v;
    return key;
}

// Every arrangement the window's presses reach, shortest first.
const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = [] {
        std::vector<Entry> entries;
        entries.reserve(40320);
        std::unordered_map<std::uint32_t, int> seen;
        seen.reserve(65536);
        Arrangement start{};
        for (int k = 0; k < kCells; ++k) start[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k);
        entries.push_back({start, -1, 0});
        seen.emplace(Key(start), 0);
        for (std::size_t next = 0; next < entries.size(); ++next) {
            for (int block = 0; block < kBlocks; ++block) {
                const Arrangement b = Pressed(entries[next].at, block);
                if (seen.emplace(Key(b), static_cast<int>(entries.size())).second)
                    entries.push_back({b, static_cast<int>(next), static_cast<std::uint8_t>(block)});
            }
        }
        return entries;
    }();
    return table;
}

}  // namespace window

class Solver {
public:
    Solver(Grid board, const Grid& goal) : board_(std::move(board)), goal_(goal), n_(goal.n) {}

    std::vector<Press> Run() {
        for (int r = 0; r + 2 < n_; ++r) {
            for (int c = 0; c + 1 < n_; ++c) {
                MovePieceTo({r, c}, [&](Press b) { return b.i > r || (b.i == r && b.j >= c); });
                fixed_ = r * n_ + c + 1;
            }
            // The last cell of the row: a piece of its colour into the row
            // below, then the window finishes the row.
            const int last = n_ - 1;
            if (board_.at(r, last) != goal_.at(r, last))
                MovePieceTo({r + 1, last}, [&](Press b) { return b.i > r; }, goal_.at(r, last));
            SolveWindow(r, n_ - 4, {{r, n_ - 4}, {r, n_ - 3}, {r, n_ - 2}, {r, n_ - 1}});
            fixed_ = (r + 1) * n_;
        }
        // The last two rows, a column at a time, then their last four columns at once.
        const int top = n_ - 2, bottom = n_ - 1;
        for (int c = 0; c + 4 < n_; ++c) {
            columnFrom_ = c;
            MovePieceTo({top, c}, [&](Press b) { return b.i == top && b.j >= c; });
            if (board_.at(bottom, c) != goal_.at(bottom, c)) {
                columnFrom_ = c + 1;
                MovePieceTo({bottom, c + 1}, [&](Press b) { return b.i == top && b.j > c; }, goal_.at(bottom, c));
            }
            SolveWindow(top, c, {{top, c}, {bottom, c}});
        }
        std::vector<Cell> corner;
        for (int r : {top, bottom})
            for (int c = n_ - 4; c < n_; ++c) corner.push_back({r, c});
        SolveWindow(top, n_ - 4, corner);
        return std::move(presses_);
    }

private:
    void press(Press p) {
        XZPT::TurnClockwise(board_, p);
        presses_.push_back(p);
    }

    // Whether the cell is still free: not yet placed.
    bool isFree(Cell cell) const {
        if (cell.first < n_ - 2) return cell.first * n_ + cell.second >= fixed_;
        return cell.second >= columnFrom_;
    }

    // Brings a free piece of `colour` (the target's goal colour when 0) to
    // `target` along the cheapest chain of allowed blocks, each block turned
    // one to three times. The blocks allowed touch only free cells.
    template <class Allowed>
    void MovePieceTo(Cell target, Allowed&& allowed, int colour = 0) {
        if (colour == 0) colour = goal_.at(target.first, target.second);
        if (board_.at(target.first, target.second) == colour) return;
        const int cells = n_ * n_;
        std::vector<int> cost(static_cast<std::size_t>(cells), std::numeric_limits<int>::max());
        std::vector<int> from(static_cast<std::size_t>(cells), -1);
        std::vector<Press> via(static_cast<std::size_t>(cells));
        std::vector<int> turns(static_cast<std::size_t>(cells), 0);
        using Item = std::pair<int, int>;  // (cost, cell)
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        for (int r = 0; r < n_; ++r)
            for (int c = 0; c < n_; ++c)
                if (isFree({r, c}) && board_.at(r, c) == colour) {
                    cost[static_cast<std::size_t>(r * n_ + c)] = 0;
                    open.push({0, r * n_ + c});
                }
        const int goalIndex = target.first * n_ + target.second;
        while (!open.empty()) {
            const auto [d, at] = open.top();
            open.pop();
            if (d != cost[static_cast<std::size_t>(at)]) continue;
            if (at == goalIndex) break;
            const int r = at / n_, c = at % n_;
            for (int bi = r - 1; bi <= r; ++bi)
                for (int bj = c - 1; bj <= c; ++bj) {
                    const Press b{bi, bj};
                    if (!XZPT::IsBlock(n_, b) || !allowed(b)) continue;
                    int k = 0;
                    while (XZPT::BlockCell(b, k) != Cell{r, c}) ++k;
                    for (int t = 1; t <= 3; ++t) {
                        const Cell to = XZPT::BlockCell(b, (k + t) % 4);
                        const int index = to.first * n_ + to.second;
                        if (d + t < cost[static_cast<std::size_t>(index)]) {
                            cost[static_cast<std::size_t>(index)] = d + t;
                            from[static_cast<std::size_t>(index)] = at;
                            via[static_cast<std::size_t>(index)] = b;
                            turns[static_cast<std::size_t>(index)] = t;
                            open.push({d + t, index});
                        }
                    }
                }
        }
        std::vector<int> chain;
        for (int at = goalIndex; from[static_cast<std::size_t>(at)] >= 0; at = from[static_cast<std::size_t>(at)])
            chain.push_back(at);
        for (auto step = chain.rbegin(); step != chain.rend(); ++step)
            for (int t = 0; t < turns[static_cast<std::size_t>(*step)]; ++t) press(via[static_cast<std::size_t>(*step)]);
    }

    // The shortest presses of the window with its top-left cell at [top, left]
    // after which every cell of `wanted` shows its goal colour.
    void SolveWindow(int top, int left, const std::vector<Cell>& wanted) {
        std::array<std::int32_t, window::kCells> colour{};
        for (int k = 0; k < window::kCells; ++k) colour[static_cast<std::size_t>(k)] = board_.at(top + k / 4, left + k % 4);
        std::vector<std::pair<int, std::int32_t>> want;  // window cell, colour
        for (const Cell& cell : wanted)
            want.push_back({(cell.first - top) * 4 + (cell.second - left), goal_.at(cell.first, cell.second)});
        const auto& table = window::Table();
        for (std::size_t e = 0; e < table.size(); ++e) {
            const bool fits = std::all_of(want.begin(), want.end(), [&](const auto& w) {
                return colour[table[e].at[static_cast<std::size_t>(w.first)]] == w.second;
            });
            if (!fits) continue;
            std::vector<int> blocks;
            for (int at = static_cast<int>(e); table[static_cast<std::size_t>(at)].parent >= 0;
                 at = table[static_cast<std::size_t>(at)].parent)
                blocks.push_back(table[static_cast<std::size_t>(at)].block);
            for (auto b = blocks.rbegin(); b != blocks.rend(); ++b) press({top, left + *b});
            return;
        }
    }

    Grid board_;
    const Grid& goal_;
    int n_;
    int fixed_ = 0;       // cells of the upper rows placed, in row-major order
    int columnFrom_ = 0;  // in the last two rows, the first column still free
    std::vector<Press> presses_;
};

bool SameColours(const Grid& a, const Grid& b) {
    std::array<int, 256> count{};
    for (std::int32_t v : a.cells) {
        if (v < 0 || v > 255) return false;
        ++count[static_cast<std::size_t>(v)];
    }
    for (std::int32_t v : b.cells) {
        if (v < 0 || v > 255 || count[static_cast<std::size_t>(v)]-- == 0) return false;
    }
    return true;
}

}  // namespace detail_solver

using detail_solver::SameColours;
using detail_solver::Solver;

std::optional<std::vector<Press>> Solve(const Grid& board, const Grid& goal) {
    const int n = goal.n;
    if (n < 4 || n % 2 != 0 || board.n != n || board.cells.size() != static_cast<std::size_t>(n * n) ||
        goal.cells.size() != board.cells.size() || !SameColours(board, goal))
        return std::nullopt;
    return Solver(board, goal).Run();
}

Grid Replay(Grid board, const std::vector<Press>& presses) {
    for (const Press& p : presses) XZPT::TurnClockwise(board, p);
    return board;
}

}  // namespace xzpt_tools
