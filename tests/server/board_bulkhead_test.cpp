// The bulkhead's rules, without a store: a board's share, closing a board
// that did not answer, one probe at a time, and reopening on an answer.
#include <gtest/gtest.h>

#include <thread>

#include "board_bulkhead.hpp"
#include "leaderboard_store.hpp"

namespace server_test {
namespace {

using namespace std::chrono_literals;
using puzzle_server::BoardBulkhead;
using puzzle_server::BoardId;
using puzzle_server::StoreError;

const BoardId kA{1, 2, 1}, kB{1, 2, 2};
const std::vector<BoardId> kBoth{kA, kB};

BoardBulkhead::Permit enter(BoardBulkhead& bulkhead, const BoardId& board) {
  return bulkhead.enter(std::span(&board, 1));
}

TEST(BoardBulkhead, OneBoardHoldsAtMostItsShareAndRequestsOverSeveralBoardsCountAgainstNone) {
  BoardBulkhead bulkhead(2, 1h);
  auto first = enter(bulkhead, kA);
  auto second = enter(bulkhead, kA);
  EXPECT_THROW(enter(bulkhead, kA), StoreError);
  EXPECT_NO_THROW(enter(bulkhead, kB));
  EXPECT_NO_THROW(bulkhead.enter(kBoth));
  { auto gone = std::move(second); }
  EXPECT_NO_THROW(enter(bulkhead, kA));
}

TEST(BoardBulkhead, ABoardThatDidNotAnswerIsRefusedThenProbedOnceAtATimeAndReopensWhenItAnswers) {
  BoardBulkhead bulkhead(4, 50ms);
  {
    auto permit = bulkhead.enter(kBoth);
    permit.failed(1);  // B's reply did not come; A's did
  }
  EXPECT_THROW(enter(bulkhead, kB), StoreError);
  EXPECT_THROW(bulkhead.enter(kBoth), StoreError);
  EXPECT_NO_THROW(enter(bulkhead, kA));
  std::this_thread::sleep_for(60ms);
  {
    auto probe = enter(bulkhead, kB);
    EXPECT_THROW(enter(bulkhead, kB), StoreError);  // one probe at a time
    probe.failed();
  }
  EXPECT_THROW(enter(bulkhead, kB), StoreError);  // closed again
  std::this_thread::sleep_for(60ms);
  { auto probe = enter(bulkhead, kB); }  // it answers
  auto one = enter(bulkhead, kB);
  EXPECT_NO_THROW(enter(bulkhead, kB));
}

}  // namespace
}  // namespace server_test
