#include "shell/play/move_queue.h"

#include <utility>

namespace play {

void MoveQueue::Add(Move move) {
    if (!move) return;
    waiting_.push_back(std::move(move));
    pump();
}

void MoveQueue::Finished() {
    playing_ = false;
    pump();
}

void MoveQueue::Clear() {
    waiting_.clear();
    playing_ = false;
}

void MoveQueue::pump() {
    if (pumping_) return;
    pumping_ = true;
    while (!playing_ && !waiting_.empty()) {
        Move next = std::move(waiting_.front());
        waiting_.pop_front();
        playing_ = true;
        // A move that ends inside itself (no animation to wait for) has
        // already cleared playing_ through Finished().
        if (!next()) playing_ = false;
    }
    pumping_ = false;
}

}  // namespace play
