/*
 * Finds a shortest run of swipes by A* and replays given swipes under the game's rules. Solve
 * packs the cells of all pieces into one integer, measures each target's distances once around the
 * holes, and then searches over the packed boards, remembering for each the swipe that led to it.
 * The remembered swipes are followed back from the finished board to give the answer. PassesAfter
 * shares none of this and plays on a copy of the stage, so it can check a solution independently.
 */
#include "tools/yxmp/solver.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <queue>
#include <unordered_map>

namespace yxmp_tools {

namespace detail_solver {

using yxmp::Cell;
using yxmp::Direction;
using yxmp::StageData;

// Marks a cell not reached yet. DistancesTo also uses it as its visited test, so a real distance
// must stay below it.
constexpr int kFar = std::numeric_limits<int>::max() / 4;

// Cells numbered x × Y + y (the file's order); at most 16 × 16 = 256.
struct Board {
    int X = 0, Y = 0;
    std::vector<bool> open;  // not a hole
    // Row count is the stride: on a board with Y = 5, cell (2, 3) is 2 × 5 + 3 = 13, and cell()
    // takes 13 back to 13 / 5 = 2 and 13 % 5 = 3.
    int index(Cell c) const { return c.x * Y + c.y; }
    Cell cell(int i) const { return {i / Y, i % Y}; }
};

// Shortest ways from `target` to every cell around the holes.
std::vector<int> DistancesTo(const Board& board, int target) {
    // The walk runs outward from the target. Steps can be made both ways, so the distance from the
    // target equals the distance to it, and one walk serves every starting cell.
    std::vector<int> dist(board.open.size(), kFar);
    std::vector<int> queue{target};
    dist[static_cast<std::size_t>(target)] = 0;
    // Goes by index because the vector grows inside the loop, which could invalidate iterators.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int at = queue[head];
        for (Direction d : yxmp::kDirections) {
            const Cell n = yxmp::Neighbour(board.cell(at), d);
            if (n.x < 0 || n.y < 0 || n.x >= board.X || n.y >= board.Y) continue;
            const int ni = board.index(n);
            if (!board.open[static_cast<std::size_t>(ni)] || dist[static_cast<std::size_t>(ni)] != kFar) continue;
            dist[static_cast<std::size_t>(ni)] = dist[static_cast<std::size_t>(at)] + 1;
            queue.push_back(ni);
        }
    }
    return dist;
}

// A board of pieces: cell index of piece i in byte i.
using State = std::uint64_t;
int CellOf(State s, int piece) { return static_cast<int>((s >> (8 * piece)) & 0xFF); }
State WithCell(State s, int piece, int cell) {
    const int shift = 8 * piece;
    // Clears the piece's byte before setting it, leaving the others alone: moving piece 1 to cell
    // 5 in 0x0302 gives 0x0502.
    return (s & ~(State{0xFF} << shift)) | (State(static_cast<unsigned>(cell)) << shift);
}

// How a board was best reached so far: the board before, the piece swiped, its direction, and the
// swipes made in all (`g`).
struct Visit {
    State parent = 0;
    int piece = -1;  // -1: the start
    Direction direction = Direction::Left;
    int g = 0;
    bool closed = false;  // taken from the queue
};

struct Entry {
    int f, g;
    State state;
    // priority_queue hands out its greatest entry, so the order on f is reversed. With equal f,
    // the larger g wins, as it has less left to go: (f 6, g 4) comes out before (f 6, g 2).
    bool operator<(const Entry& o) const { return f != o.f ? f > o.f : g < o.g; }  // min f, then deepest
};

}  // namespace detail_solver

SolveResult Solve(const yxmp::StageData& stage, std::size_t maxExplored) {
    using namespace detail_solver;
    SolveResult result;
    Board board{stage.X(), stage.Y(), {}};
    board.open.resize(static_cast<std::size_t>(board.X * board.Y));
    for (int i = 0; i < board.X * board.Y; ++i) {
        const Cell c = board.cell(i);
        board.open[static_cast<std::size_t>(i)] = stage.maps.at(c.x, c.y) >= 0;
    }
    // The pieces, and each one's distances to its target (all 0 without one).
    std::vector<int> values;
    State start = 0;
    for (int i = 0; i < board.X * board.Y; ++i) {
        const Cell c = board.cell(i);
        if (const int v = stage.oprs.at(c.x, c.y); v > 0) {
            // A State has eight bytes, one for each piece, so a ninth would not fit.
            if (static_cast<int>(values.size()) == kMaxSolvedPieces) {
                result.why = "more than " + std::to_string(kMaxSolvedPieces) + " pieces";
                return result;
            }
            // The piece's number in the state is its position in `values`, not the value shown on
            // the board; `dist` uses the same numbering.
            start = WithCell(start, static_cast<int>(values.size()), i);
            values.push_back(v);
        }
    }
    const int pieces = static_cast<int>(values.size());
    std::vector<std::vector<int>> dist(values.size());
    for (int i = 0; i < board.X * board.Y; ++i) {
        const Cell c = board.cell(i);
        const int m = stage.maps.at(c.x, c.y);
        if (m <= 0) continue;
        const auto owner = std::find(values.begin(), values.end(), m);
        if (owner == values.end()) {
            result.why = "target " + std::to_string(m) + " has no piece";
            return result;
        }
        dist[static_cast<std::size_t>(owner - values.begin())] = DistancesTo(board, i);
    }
    // A piece without a target adds nothing to the estimate and may end anywhere, but moving it
    // out of the way still costs a swipe.
    for (auto& d : dist)
        if (d.empty()) d.assign(board.open.size(), 0);
    auto heuristic = [&](State s) {
        int h = 0;
        for (int p = 0; p < pieces; ++p) h += dist[static_cast<std::size_t>(p)][static_cast<std::size_t>(CellOf(s, p))];
        return h;
    };
    result.ownDistance = heuristic(start);
    if (result.ownDistance >= kFar) {
        result.why = "a piece cannot reach its target";
        return result;
    }

    std::unordered_map<State, Visit> seen;
    std::priority_queue<Entry> open;
    seen[start] = Visit{};
    open.push({result.ownDistance, 0, start});
    while (!open.empty()) {
        const Entry e = open.top();
        open.pop();
        Visit& visit = seen[e.state];
        // A board found again by a shorter way is queued again, and the old entry stays. If it was
        // queued at 7 swipes and later at 5, the entry with 7 no longer matches `g` and is dropped
        // here.
        if (visit.g != e.g || visit.closed) continue;  // a stale entry
        visit.closed = true;
        ++result.explored;
        if (e.f == e.g) {  // h = 0: every piece on its target
            // Runs from the finished board back to the start, whose piece is -1. The swiped
            // piece's cell is read from the parent, since a Swipe names the cell before the move;
            // the list comes out backwards and is reversed below.
            for (State s = e.state; seen[s].piece >= 0; s = seen[s].parent) {
                const Visit& v = seen[s];
                result.swipes.push_back({board.cell(CellOf(v.parent, v.piece)), v.direction});
            }
            std::reverse(result.swipes.begin(), result.swipes.end());
            result.solved = true;
            return result;
        }
        // Tested after the finish test, so a finished board that is the last one allowed still
        // counts as solved.
        if (maxExplored && result.explored >= maxExplored) {
            result.why = "over " + std::to_string(maxExplored) + " boards explored";
            return result;
        }
        for (int p = 0; p < pieces; ++p) {
            const int at = CellOf(e.state, p);
            for (Direction d : yxmp::kDirections) {
                const Cell n = yxmp::Neighbour(board.cell(at), d);
                if (n.x < 0 || n.y < 0 || n.x >= board.X || n.y >= board.Y) continue;
                const int ni = board.index(n);
                if (!board.open[static_cast<std::size_t>(ni)]) continue;
                bool taken = false;
                for (int q = 0; q < pieces && !taken; ++q) taken = q != p && CellOf(e.state, q) == ni;
                if (taken) continue;
                const State next = WithCell(e.state, p, ni);
                const int g = e.g + 1;
                auto [it, fresh] = seen.try_emplace(next, Visit{e.state, p, d, g});
                if (!fresh) {
                    if (it->second.g <= g) continue;
                    // This also clears `closed`. A closed board does not come here: the estimate
                    // changes by at most one a swipe, so its `g` was already the least.
                    it->second = Visit{e.state, p, d, g};
                }
                open.push({g + heuristic(next), g, next});
            }
        }
    }
    // The queue ran dry, so every board that can be reached was tried; unlike the limit above,
    // this proves there is no solution.
    result.why = "no sequence of swipes passes it";
    return result;
}

// Stops at the first pass, so swipes after it are not tried: if the third of five passes the
// board, the answer is 3. An empty list gives -1, as the test runs only after a swipe.
int PassesAfter(const yxmp::StageData& stage, const std::vector<Swipe>& swipes) {
    yxmp::StageData board = stage;
    for (std::size_t i = 0; i < swipes.size(); ++i) {
        const Swipe& s = swipes[i];
        if (!yxmp::MovePiece(board, s.from, s.direction)) return -2;
        const yxmp::Cell to = yxmp::Neighbour(s.from, s.direction);
        // As the game: the test runs when the moved piece lands on its own target.
        if (board.maps.at(to.x, to.y) == board.oprs.at(to.x, to.y) && yxmp::IsFinished(board.maps, board.oprs))
            return static_cast<int>(i + 1);
    }
    return -1;
}

}  // namespace yxmp_tools
