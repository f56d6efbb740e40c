/*
 * Finds a shortest tap sequence by growing a list of distinct board states from the start. The
 * list doubles as the queue: states are expanded in the order they were appended, so those needing
 * fewer taps come first. Parent links recorded beside them lead back from the solved state to the
 * start, and ReplayTaps runs such a tap list forward again through the same ApplyTap.
 */
#include "tools/slidebox/solver.h"

#include "tools/slidebox/moves.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace slidebox_tools {
namespace {

// One square of each colour, the first in pool order: tapping any square of
// a colour makes the same move.
std::vector<int> tapChoices(const BoardState& state) {
    std::vector<int> choices;
    for (std::size_t i = 0; i < state.squares.size(); ++i) {
        bool seen = false;
        for (int c : choices) seen = seen || state.squares[c].color == state.squares[i].color;
        if (!seen) choices.push_back(static_cast<int>(i));
    }
    return choices;
}

// Kept parallel to the state list: entry i tells how state i was first reached. Entry 0 is the
// start, which no tap led to.
struct Visit {
    std::size_t parent;  // index into the visit list
    int tapped;          // the square tapped to get here
};

}  // namespace

Solution Solve(const Board& board, const SolveLimits& limits) {
    Solution solution;
    std::vector<BoardState> states{board.start()};
    std::vector<Visit> visits{{0, -1}};
    std::unordered_map<std::string, std::size_t> known{{board.start().key(), 0}};
    std::size_t found = 0;
    bool done = board.solved(board.start());
    for (std::size_t next = 0; !done && next < states.size(); ++next) {
        for (int tapped : tapChoices(states[next])) {
            TapResult result = ApplyTap(board, states[next], tapped);
            if (result.outcome != TapOutcome::Moved) continue;
            // states.size() is the index the state gets if it is new, so this must run before the
            // push_back. A repeat is dropped: it was first reached with no more taps than now.
            auto [it, added] = known.emplace(result.after.key(), states.size());
            if (!added) continue;
            states.push_back(std::move(result.after));
            visits.push_back({next, tapped});
            if (board.solved(states.back())) {
                found = states.size() - 1;
                done = true;
                break;
            }
            // Tested after the solved check, so a solution that lands exactly on the limit still
            // counts.
            if (states.size() >= limits.maxStates) {
                solution.gaveUp = true;
                done = true;
                break;
            }
        }
    }
    solution.statesExplored = states.size();
    if (!done || solution.gaveUp) return solution;
    solution.solved = true;
    std::vector<std::size_t> path;
    // Index 0 ends the walk; a board solved at the start keeps found at 0 and yields no taps.
    for (std::size_t at = found; at != 0; at = visits[at].parent) path.push_back(at);
    std::reverse(path.begin(), path.end());
    for (std::size_t at : path) {
        const BoardState& before = states[visits[at].parent];
        int cell = before.squares[visits[at].tapped].cell;
        solution.taps.push_back(Tap{board.row(cell), board.column(cell)});
        int leadingSomewhere = 0;
        for (int tapped : tapChoices(before)) {
            TapResult result = ApplyTap(board, before, tapped);
            if (result.outcome == TapOutcome::Moved && result.after != before) ++leadingSomewhere;
        }
        if (leadingSomewhere > 1) ++solution.branchingSteps;
    }
    return solution;
}

Solution SolveLevel(const LevelFile& level, const SolveLimits& limits) { return Solve(Board(level), limits); }

BoardState ReplayTaps(const Board& board, const std::vector<Tap>& taps) {
    BoardState state = board.start();
    for (std::size_t i = 0; i < taps.size(); ++i) {
        const Tap& tap = taps[i];
        // Checked before the cell index is formed: with 3 columns, (0, 3) would otherwise become
        // cell 3, which is (1, 0).
        bool inGrid = tap.row >= 0 && tap.row < board.rows() && tap.column >= 0 && tap.column < board.columns();
        int square = inGrid ? Board::squareOn(state, tap.row * board.columns() + tap.column) : -1;
        std::string which = "tap " + std::to_string(i + 1) + " at (" + std::to_string(tap.row) + ", " +
                            std::to_string(tap.column) + ")";
        if (square < 0) throw std::invalid_argument(which + " names no square");
        TapResult result = ApplyTap(board, state, square);
        if (result.outcome == TapOutcome::Unsupported)
            throw std::invalid_argument(which + " is not supported: " + result.reason);
        // A tap that moves nothing is accepted: its result still holds the unchanged state.
        state = std::move(result.after);
    }
    return state;
}

}  // namespace slidebox_tools
