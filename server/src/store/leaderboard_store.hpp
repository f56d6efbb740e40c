#pragma once
// The storage interface every backend implements with the same behaviour:
// one record per (plat_id, chnl_id, game_id, key), the better result kept,
// the latest placement kept, ranks counted in O(log n).
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "leaderboard_types.hpp"

namespace puzzle_server {

// A failure of the storage itself (disk, network, database); never caused by
// what a client sent. Answered as 503.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LeaderboardStore {
 public:
  virtual ~LeaderboardStore() = default;

  // Merges the submission into the player's record and returns the player's
  // ranks on that board afterwards. Returns only once the write is durable
  // as far as the backend can make it (SQLite: committed to the WAL).
  virtual Ranks submit(const Submission& submission) = 0;

  // Called once a queued submission is done: with its ranks, or with the
  // error (a StoreError) it failed with.
  using SubmitDone = std::function<void(const Ranks* ranks, const std::exception_ptr& error)>;

  // Like submit, but returns at once; done runs later, on a thread of the
  // store. Only backends for which submits_without_blocking() is true offer it.
  virtual bool submits_without_blocking() const { return false; }
  // (This default blocks: it submits, then calls done.)
  virtual void submit_later(const Submission& submission, SubmitDone done) {
    Ranks ranks;
    try {
      ranks = submit(submission);
    } catch (...) {
      done(nullptr, std::current_exception());
      return;
    }
    done(&ranks, nullptr);
  }

  // The player's ranks on one board (all 0 when they have no ranked result).
  virtual Ranks ranks(const BoardId& board, const std::string& key) = 0;

  // The player's ranks on several boards of one platform and channel, in the order given.
  virtual std::vector<Ranks> ranks_for_games(std::int32_t plat_id, std::int32_t chnl_id,
                                             std::span<const std::int32_t> game_ids,
                                             const std::string& key) = 0;

  virtual std::optional<StoredRecord> find(const BoardId& board, const std::string& key) = 0;

  // Stores many fresh players at once (the seeding tool). Keys must be new.
  virtual void bulk_insert(std::span<const Submission> players) = 0;

  // Whether the backend answers (for /healthz).
  virtual bool healthy() = 0;

  // Why the store refuses writes now (its last write failed: a full disk, a
  // failed fsync), or empty when it takes them. For /healthz; never blocks.
  virtual std::string write_refusal() const { return {}; }

  // Whether ranks and the health probe are answered from this process's
  // memory, without waiting on disk or network.
  virtual bool reads_from_memory() const = 0;

  // "sqlite" or "redis".
  virtual std::string backend_name() const = 0;
};

}  // namespace puzzle_server
