/*
 * Searches a board outward from its start, one tap deeper per round, and groups the arrangements
 * where stars could go by the number of taps that first reaches them. Two sets steer it: one of
 * whole states, so none is expanded twice, and one of arrangements, so each is recorded only at
 * its smallest depth. That depth is right only because a round finishes before the next begins.
 */
#include "tools/slidebox/goal_search.h"

#include "tools/slidebox/moves.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace slidebox_tools {

// Sorting makes squares of one colour interchangeable: (5, 1) and (2, 0) give the bytes 2, 0, 5, 1
// in either order. A cell takes one byte, enough for the campaign's largest grid with cells 0 to
// 63.
std::string ArrangementKey(const BoardState& state) {
    std::vector<std::pair<int, int>> placed;
    placed.reserve(state.squares.size());
    for (const Square& s : state.squares) placed.emplace_back(s.cell, s.color);
    std::sort(placed.begin(), placed.end());
    std::string key;
    key.reserve(placed.size() * 2);
    for (auto [cell, color] : placed) {
        key.push_back(static_cast<char>(cell));
        key.push_back(static_cast<char>(color));
    }
    return key;
}

GoalSearchResult SearchGoals(const Board& board, std::size_t maxStates) {
    GoalSearchResult result;
    std::vector<BoardState> frontier{board.start()};
    std::unordered_set<std::string> known{board.start().key()};
    std::unordered_set<std::string> arrangements;
    // A cell holds one thing in a level file: a star cannot go where an
    // object stands or a square starts.
    std::vector<bool> starPlace(static_cast<std::size_t>(board.rows() * board.columns()), true);
    for (std::size_t cell = 0; cell < starPlace.size(); ++cell)
        starPlace[cell] = board.fixture(static_cast<int>(cell)).kind == Fixture::None;
    for (const Square& s : board.start().squares) starPlace[static_cast<std::size_t>(s.cell)] = false;
    auto onBareCells = [&starPlace](const BoardState& state) {
        return std::all_of(state.squares.begin(), state.squares.end(),
                           [&starPlace](const Square& s) { return starPlace[static_cast<std::size_t>(s.cell)]; });
    };
    auto note = [&](const BoardState& state, int depth) {
        if (!arrangements.insert(ArrangementKey(state)).second) return;
        if (!onBareCells(state)) return;
        // Depths without a candidate stay as empty lists, so the index remains the tap count.
        if (static_cast<int>(result.byDepth.size()) <= depth) result.byDepth.resize(depth + 1);
        result.byDepth[depth].push_back(GoalCandidate{state, depth});
    };
    note(board.start(), 0);
    bool cut = false;
    int depth = 1;
    for (; !frontier.empty() && !cut; ++depth) {
        std::vector<BoardState> next;
        for (const BoardState& state : frontier) {
            // Tapping any square of a colour makes the same move: one a colour.
            std::vector<int> seenColors;
            for (std::size_t i = 0; i < state.squares.size() && !cut; ++i) {
                const int color = state.squares[i].color;
                if (std::find(seenColors.begin(), seenColors.end(), color) != seenColors.end()) continue;
                seenColors.push_back(color);
                TapResult tap = ApplyTap(board, state, static_cast<int>(i));
                // Unsupported taps are dropped too, so each candidate is reached through fully
                // modelled moves alone.
                if (tap.outcome != TapOutcome::Moved) continue;
                if (!known.insert(tap.after.key()).second) continue;
                // Must come before the move below, which empties the state; note() stores its own
                // copy.
                note(tap.after, depth);
                next.push_back(std::move(tap.after));
                // The state that meets the limit is still kept. If it happens to be the last one
                // reachable, the search still counts as incomplete.
                cut = known.size() >= maxStates;
            }
            if (cut) break;
        }
        frontier = std::move(next);
    }
    result.statesFound = known.size();
    result.complete = !cut;
    // The depth the limit cut short is partial (the loop has stepped past
    // it): drop it, so every depth kept is exact.
    const int partial = depth - 1;
    // If the limit strikes while depth 7 is filling, the loop leaves depth at 8, partial is 7, and
    // depths 0 to 6 remain.
    if (cut && static_cast<int>(result.byDepth.size()) > partial) result.byDepth.resize(partial);
    return result;
}

}  // namespace slidebox_tools
