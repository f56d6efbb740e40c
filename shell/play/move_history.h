#pragma once
// MoveHistory<Move>: the moves of a level, oldest first, for undo (and redo
// where a game allows it). Undo takes the last move off and hands it back
// for the game to take back on its board; with redo on it keeps it, and
// Redo hands it back again. A new move forgets what could be redone.
// Reads like the vector of moves it is (size, [], iteration).
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace play {

template <class Move>
class MoveHistory {
public:
    explicit MoveHistory(bool allowRedo = false) : allowRedo_(allowRedo) {}

    void record(Move move) {
        moves_.push_back(std::move(move));
        undone_.clear();
    }
    // The last move, taken off; nullopt when there is none.
    std::optional<Move> undo() {
        if (moves_.empty()) return std::nullopt;
        Move last = std::move(moves_.back());
        moves_.pop_back();
        if (allowRedo_) undone_.push_back(last);
        return last;
    }
    // The last move undone, put back; nullopt when there is none (or redo is off).
    std::optional<Move> redo() {
        if (undone_.empty()) return std::nullopt;
        Move again = std::move(undone_.back());
        undone_.pop_back();
        moves_.push_back(again);
        return again;
    }
    void clear() {
        moves_.clear();
        undone_.clear();
    }

    bool canUndo() const { return !moves_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    std::size_t size() const { return moves_.size(); }
    bool empty() const { return moves_.empty(); }
    const Move& operator[](std::size_t i) const { return moves_[i]; }
    auto begin() const { return moves_.begin(); }
    auto end() const { return moves_.end(); }
    const std::vector<Move>& moves() const { return moves_; }

private:
    bool allowRedo_;
    std::vector<Move> moves_;
    std::vector<Move> undone_;  // most recently undone last
};

}  // namespace play
