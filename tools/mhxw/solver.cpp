#include "tools/mhxw/solver.h"

#include <algorithm>
#include <climits>

namespace mhxw_tools {

using mhxw::Board;
using mhxw::CellPos;
using mhxw::Direction;
using mhxw::Slide;

namespace {

// A solver working on a copy of the board, recording every slide it makes.
class Solver {
public:
    explicit Solver(const Board& board) : b_(board), n_(board.n) {}

    std::vector<Slide> run() {
        std::vector<bool> used(static_cast<std::size_t>(n_), false);
        for (int r = 0; r < n_ - 1; ++r) {
            const int c = colourFor(r, used);
            used[static_cast<std::size_t>(c)] = true;
            while (!rowDone(r, c)) insert(r, c);
        }
        return std::move(slides_);
    }

private:
    void make(CellPos tile, Direction d, int times) {
        for (int i = 0; i < times; ++i) {
            const Slide s{tile, d};
            mhxw::ApplySlide(b_, s);
            slides_.push_back(s);
            tile = mhxw::Destination(n_, tile, d);  // the same tile, followed
        }
    }

    // The colour not yet given to a row that row r holds most of.
    int colourFor(int r, const std::vector<bool>& used) const {
        int best = -1, bestCount = -1;
        for (int c = 0; c < n_; ++c) {
            if (used[static_cast<std::size_t>(c)]) continue;
            int count = 0;
            for (int x = 0; x < n_; ++x) count += b_.at({x, r}) == c;
            if (count > bestCount) best = c, bestCount = count;
        }
        return best;
    }

    bool rowDone(int r, int c) const {
        for (int x = 0; x < n_; ++x)
            if (b_.at({x, r}) != c) return false;
        return true;
    }

    // Brings one tile of colour c from the rows below r into row r, in place
    // of a tile of another colour, by the cheapest conjugate.
    void insert(int r, int c) {
        struct Plan {
            int cost = INT_MAX;
            CellPos source;  // the tile of colour c
            int column = 0;  // the column conjugated (one left of the wrong tile)
        } best;
        for (int w = 0; w < n_; ++w) {
            if (b_.at({w, r}) == c) continue;
            const int column = (w + n_ - 1) % n_;
            for (int sy = r + 1; sy < n_; ++sy)
                for (int sx = 0; sx < n_; ++sx) {
                    if (b_.at({sx, sy}) != c) continue;
                    const int shift = (column - sx + n_) % n_;
                    const int k = sy - r;
                    const int cost = std::min(shift, n_ - shift) + 2 * std::min(k, n_ - k) + 1;
                    if (cost < best.cost) best = {cost, {sx, sy}, column};
                }
        }
        // Its row, until the tile lies in the conjugated column.
        const int shift = (best.column - best.source.x + n_) % n_;
        if (shift <= n_ - shift) make(best.source, Direction::右边, shift);
        else make(best.source, Direction::左边, n_ - shift);
        // The column up k (or down n − k), the row left by one, the column back.
        const int k = best.source.y - r;
        const CellPos top{best.column, r};
        const bool up = k <= n_ - k;
        make(top, up ? Direction::上边 : Direction::下边, up ? k : n_ - k);
        make(top, Direction::左边, 1);
        make(top, up ? Direction::下边 : Direction::上边, up ? k : n_ - k);
    }

    Board b_;
    int n_;
    std::vector<Slide> slides_;
};

}  // namespace

std::optional<std::vector<Slide>> Solve(const Board& board) {
    if (!mhxw::IsDeal(board)) return std::nullopt;
    return Solver(board).run();
}

Board Play(Board board, const std::vector<Slide>& slides) {
    for (const Slide& s : slides) mhxw::ApplySlide(board, s);
    return board;
}

}  // namespace mhxw_tools
