#pragma once
// MoveQueue: a player's moves made while an earlier one is still playing
// (its animation running) wait here and play in order, one at a time, so a
// quick second swipe or tap is never lost and the board always ends as the
// moves made say. A move starts playing when it is its turn and answers
// whether it runs on (an animation whose end the game reports with
// Finished()) or is over at once (refused, or done without animation): then
// the next one plays straight away. Actions that must see the board still
// (a submit, a peek) queue as moves that are over at once.
#include <cstddef>
#include <deque>
#include <functional>

namespace play {

class MoveQueue {
public:
    // Starts the move; true when it runs on until Finished().
    using Move = std::function<bool()>;

    // Plays `move` now when nothing plays, else after the moves before it.
    void Add(Move move);
    // The playing move ended: the waiting moves play, in order, until one runs on.
    void Finished();
    // Forgets the waiting moves and the playing one (the board is replaced or passed).
    void Clear();

    bool playing() const { return playing_; }
    std::size_t waiting() const { return waiting_.size(); }

private:
    void pump();

    std::deque<Move> waiting_;
    bool playing_ = false;
    bool pumping_ = false;  // a move reporting its end from inside itself does not recurse
};

}  // namespace play
