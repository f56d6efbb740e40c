/*
 * Stores each record as a Redis hash and each ranked player as a member of sorted sets for the
 * country, province and city, so the server itself can count ranks. A submission takes a bulkhead
 * permit and a pooled connection, reads the old record, merges it here and passes old and new
 * values to a script; if the record changed in between, it starts again from the read. Rank
 * queries take the same permit and connection, then pipeline their commands. When the connection
 * is lost, the permit is told before the error goes on. A thread with its own connection pings the
 * server and leaves its result for healthy().
 */
#include "redis_store.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>
#include <random>
#include <thread>

#include "log_setup.hpp"
#include "result_order.hpp"
#include "submit_script.hpp"

namespace puzzle_server {

namespace {


// A submission that loses this many races fails with a StoreError instead of holding its worker
// and connection without end.
constexpr int kMaxSubmitAttempts = 100;

// After a lost race, wait a little (randomly, growing) before reading again,
// so submissions of one player racing each other do not keep colliding.
void back_off(int attempt) {
  // One generator per thread needs no lock, and separate seeds keep racing threads from drawing
  // the same waits.
  thread_local std::mt19937 random{std::random_device{}()};
  // The ceiling doubles from 20 us at attempt 0 to 160 us at attempt 3, and stays at 2560 us from
  // attempt 7 on.
  const int ceiling_us = 20 << std::min(attempt, 7);
  std::this_thread::sleep_for(std::chrono::microseconds(
      std::uniform_int_distribution<int>(0, ceiling_us)(random)));
}
// Players per pipeline in bulk_insert. Each takes one to four commands, so at most 4000 replies
// are outstanding.
constexpr std::size_t kBulkChunk = 1000;

// Key names of one board. Redis Cluster hashes only the part in braces, so all keys of a board
// fall in one slot, which a script touching several keys needs. Board (1, 2, 3) with key "k" has
// its record at pz:{1:2:3}:r:k.
struct BoardKeys {
  std::string tag;
  explicit BoardKeys(const BoardId& b)
      : tag("pz:{" + std::to_string(b.plat_id) + ":" + std::to_string(b.chnl_id) + ":" +
            std::to_string(b.game_id) + "}") {}
  std::string record(const std::string& key) const { return tag + ":r:" + key; }
  std::string country() const { return tag + ":c"; }
  std::string province(const std::string& province) const { return tag + ":p:" + province; }
  // Province "ab" with city "c" ends in :t:2:ab:c.
  std::string city(const Placement& p) const {
    // The length prefix keeps (a:b, c) and (a, b:c) apart.
    return tag + ":t:" + std::to_string(p.province.size()) + ":" + p.province + ":" + p.city;
  }
};

// Members share score 0, so Redis sorts them by their bytes: the result prefix decides the order,
// and the key keeps players with equal results apart.
std::string member(const Result& r, const std::string& key) { return order_prefix(r) + key; }

// ZLEXCOUNT's exclusive bound: members strictly before every member with result r.
std::string exclusive_bound(const Result& r) {
  // The bare prefix sorts before any longer member that starts with it, so players with an equal
  // result are not counted and ties share a rank.
  std::string bound(1, '(');
  bound += order_prefix(r);
  return bound;
}

std::int32_t parse_stored_int(const redisReply* r) {
  std::int32_t value = 0;
  const char* end = r->str + r->len;
  auto [ptr, ec] = std::from_chars(r->str, end, value);
  // The whole text has to be one number within 32 bits: "12x", an empty text and an overflow all
  // throw.
  if (ec != std::errc() || ptr != end) throw StoreError("redis: a stored record holds a non-integer value");
  return value;
}

// A missing field comes back as nil and is read as an empty name, meaning no such place.
std::string text_of(const redisReply* r) {
  return r->type == REDIS_REPLY_STRING ? std::string(r->str, r->len) : std::string();
}

void expect_no_error(const redisReply* r) {
  if (r->type == REDIS_REPLY_ERROR) throw StoreError("redis: " + std::string(r->str, r->len));
}

// Interprets an HMGET v1 v2 province city reply.
std::optional<StoredRecord> record_from(const redisReply* r) {
  expect_no_error(r);
  if (r->type != REDIS_REPLY_ARRAY || r->elements != 4) throw StoreError("redis: unexpected HMGET reply");
  // HMGET answers a missing key with an array of nils, not with an error, so a nil v1 stands for
  // "no record".
  if (r->element[0]->type == REDIS_REPLY_NIL) return std::nullopt;
  return StoredRecord{Result{parse_stored_int(r->element[0]), parse_stored_int(r->element[1])},
                      Placement{text_of(r->element[2]), text_of(r->element[3])}};
}

std::int64_t integer_of(const redisReply* r) {
  expect_no_error(r);
  if (r->type != REDIS_REPLY_INTEGER) throw StoreError("redis: unexpected reply type");
  return r->integer;
}

// Reads n pending replies; all are read before any is judged, so the
// connection stays in step even when one is an error. When reading fails
// (the connection is lost), failed_at is the reply that did not come.
std::vector<RedisReply> read_replies(RedisConnection& c, std::size_t n, std::size_t* failed_at = nullptr) {
  std::vector<RedisReply> replies;
  replies.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    try {
      replies.push_back(c.read_reply());
    } catch (const StoreError&) {
      if (failed_at) *failed_at = i;
      throw;
    }
  }
  return replies;
}

// A board gets at most half the workers (one per pooled connection), so a
// hung one leaves the rest to the others until its first timeout closes it.
std::size_t board_share(std::size_t connections) { return std::max<std::size_t>(2, connections / 2); }
constexpr auto kBoardClosedFor = std::chrono::seconds(1);
// Also roughly how old the answer of healthy() can be, plus the time a probe takes.
constexpr auto kHealthEvery = std::chrono::seconds(1);

}  // namespace

// The record as parsed, for merging, beside its field texts exactly as Redis returned them, which
// go back to the script as the old values.
struct RedisStore::StoredFields {
  bool exists = false;
  std::string v1, v2, province, city;
  StoredRecord record;
};

RedisStore::RedisStore(const RedisAddress& address, std::size_t max_connections,
                       std::chrono::milliseconds timeout)
    : pool_(address, max_connections, timeout),
      bulkhead_(board_share(max_connections), kBoardClosedFor),
      submit_sha_(kSubmitScriptSha1) {
  // Reach the server (or the proxy) once, so a wrong address fails at start.
  // The script is not loaded here: the first EVALSHA on each shard that lacks
  // it falls back to EVAL, which caches it there.
  auto connection = pool_.acquire();
  connection->command({"PING"});
  spdlog::info("redis: connected to {}:{} db {}", address.host, address.port, address.database);
  // Started last, after everything that can throw: destroying a thread that is still joinable
  // would end the process. The lambda copies address and timeout because it outlives the
  // constructor's arguments.
  health_thread_ = std::thread([this, address, timeout] { watch_health(address, timeout); });
}

RedisStore::~RedisStore() {
  {
    // Setting the flag under the mutex closes the gap between the thread's check and its wait,
    // where the wake-up could otherwise be lost.
    std::lock_guard lock(health_mutex_);
    stopping_ = true;
  }
  health_wake_.notify_all();
  health_thread_.join();
}

void RedisStore::watch_health(RedisAddress address, std::chrono::milliseconds timeout) {
  std::unique_ptr<RedisConnection> connection;
  std::unique_lock lock(health_mutex_);
  // wait_for returns false on a timeout, which starts a probe, and true once stopping_ is set,
  // which ends the loop.
  while (!health_wake_.wait_for(lock, kHealthEvery, [this] { return stopping_; })) {
    // The probe runs unlocked so the destructor can set stopping_ meanwhile; its join still waits
    // for a probe under way.
    lock.unlock();
    bool answered = false;
    try {
      // Its own connection keeps the probe independent of the pool, which may have every
      // connection leased out. It is reopened after a transport failure.
      if (!connection || !connection->usable()) connection = std::make_unique<RedisConnection>(address, timeout);
      answered = connection->command({"PING"})->type == REDIS_REPLY_STATUS;
    } catch (const StoreError& e) {
      log_repeated(spdlog::level::warn, "redis-health", e.what());
    }
    healthy_ = answered;
    lock.lock();
  }
}

RedisStore::StoredFields RedisStore::read_record(RedisConnection& c, const BoardId& board,
                                                 const std::string& key) {
  // One HMGET reads all four fields at the same moment, so they belong to one version of the
  // record.
  RedisReply r = c.command({"HMGET", BoardKeys(board).record(key), "v1", "v2", "province", "city"});
  StoredFields fields;
  if (auto record = record_from(r.get())) {
    fields.exists = true;
    fields.record = *record;
    fields.v1 = text_of(r->element[0]);
    fields.v2 = text_of(r->element[1]);
    fields.province = text_of(r->element[2]);
    fields.city = text_of(r->element[3]);
  }
  return fields;
}

RedisReply RedisStore::run_submit_script(RedisConnection& c, const std::vector<std::string_view>& args) {
  // "6" is the key count: the first six of args reach the script as KEYS, the rest as ARGV. A
  // caller that reorders or adds keys must change it too.
  std::vector<std::string_view> call{"EVALSHA", submit_sha_, "6"};
  call.insert(call.end(), args.begin(), args.end());
  // Not command(), which would throw on the NOSCRIPT reply before it could be handled here.
  c.append(call);
  RedisReply reply = c.read_reply();
  // NOSCRIPT means that nothing ran, so sending the call again cannot apply the submission twice.
  if (reply->type == REDIS_REPLY_ERROR && std::string_view(reply->str, reply->len).starts_with("NOSCRIPT")) {
    // The script cache was flushed (a restart): send the body once, which caches it again.
    call[0] = "EVAL";
    call[1] = kSubmitScript;
    c.append(call);
    reply = c.read_reply();
  }
  expect_no_error(reply.get());
  return reply;
}

Ranks RedisStore::submit(const Submission& s) {
  // The permit comes before the connection, so a submission the bulkhead holds back does not
  // occupy one.
  auto permit = bulkhead_.enter(std::span(&s.board, 1));
  auto c = pool_.acquire();
  try {
    return submit_on(*c, s);
  } catch (const StoreError&) {
    // Only a lost connection counts against the board; an error reply or a record that kept
    // changing leaves the connection usable.
    if (!c->usable()) permit.failed();
    throw;
  }
}

Ranks RedisStore::submit_on(RedisConnection& connection, const Submission& s) {
  const BoardKeys keys(s.board);
  RedisConnection* c = &connection;
  for (int attempt = 0; attempt < kMaxSubmitAttempts; ++attempt) {
    // Read again on every attempt, since merging into an outdated record could undo the other
    // writer's result.
    const StoredFields old = read_record(*c, s.board, s.key);
    const Result merged = merge_results(old.exists ? old.record.result : Result{}, s.result);
    const bool old_ranked = old.exists && !is_nothing_to_report(old.record.result);
    const bool new_ranked = !is_nothing_to_report(merged);

    const std::string record_key = keys.record(s.key);
    const std::string country = keys.country();
    const std::string old_province = keys.province(old.record.placement.province);
    const std::string old_city = keys.city(old.record.placement);
    // The new places come from the submission even when the old result stays the better one: the
    // player then moves to the new city's set with the old result.
    const std::string new_province = keys.province(s.placement.province);
    const std::string new_city = keys.city(s.placement);
    const std::string old_member = old_ranked ? member(old.record.result, s.key) : std::string();
    const std::string new_member = new_ranked ? member(merged, s.key) : std::string();
    const std::string v1 = std::to_string(merged.value1);
    const std::string v2 = std::to_string(merged.value2);
    // Built from the merged result, so the ranks are those of the record kept, not of the
    // submission just sent.
    const std::string bound = exclusive_bound(merged);
    auto flag = [](bool on) { return std::string_view(on ? "1" : "0"); };

    // The first six entries are the keys. Place keys are passed even for empty names, and the last
    // four flags tell the script which places exist.
    RedisReply reply = run_submit_script(
        *c, {record_key, country, old_province, old_city, new_province, new_city, flag(old.exists), old.v1,
             old.v2, old.province, old.city, old_member, new_member, v1, v2, s.placement.province,
             s.placement.city, bound, flag(!old.record.placement.province.empty()),
             flag(!old.record.placement.city.empty()), flag(!s.placement.province.empty()),
             flag(!s.placement.city.empty())});
    if (reply->type != REDIS_REPLY_ARRAY || reply->elements < 1)
      throw StoreError("redis: unexpected script reply");
    // Checked before the length, because a reply that reports a change need not carry the three
    // ranks.
    if (integer_of(reply->element[0]) == -1) {  // changed meanwhile: read again
      back_off(attempt);
      continue;
    }
    if (reply->elements != 4) throw StoreError("redis: unexpected script reply");
    return Ranks{s.board.game_id, integer_of(reply->element[1]), integer_of(reply->element[2]),
                 integer_of(reply->element[3])};
  }
  throw StoreError("redis: the record kept changing during the submission");
}

Ranks RedisStore::ranks(const BoardId& board, const std::string& key) {
  const std::int32_t game = board.game_id;
  return ranks_for_games(board.plat_id, board.chnl_id, std::span(&game, 1), key).front();
}

std::vector<Ranks> RedisStore::ranks_for_games(std::int32_t plat_id, std::int32_t chnl_id,
                                               std::span<const std::int32_t> game_ids,
                                               const std::string& key) {
  std::vector<BoardId> boards;
  for (std::int32_t game : game_ids) boards.push_back(BoardId{plat_id, chnl_id, game});
  auto permit = bulkhead_.enter(boards);
  auto c = pool_.acquire();
  std::size_t failed_at = 0;
  try {
    return ranks_on(*c, boards, key, failed_at);
  } catch (const StoreError&) {
    // failed_at is the position in boards of the board whose reply did not come, so the failure is
    // put down to that one and not to all the boards asked.
    if (!c->usable()) permit.failed(failed_at);
    throw;
  }
}

// Takes two round trips however many boards there are: five boards need five HMGETs, then at most
// fifteen ZLEXCOUNTs.
std::vector<Ranks> RedisStore::ranks_on(RedisConnection& connection, std::span<const BoardId> boards,
                                        const std::string& key, std::size_t& failed_at) {
  RedisConnection* c = &connection;
  std::vector<std::size_t> board_of;  // the board of each count asked in round trip 2
  // Round trip 1: every record at once.
  for (const BoardId& board : boards) c->append({"HMGET", BoardKeys(board).record(key), "v1", "v2", "province", "city"});
  const auto records = read_replies(*c, boards.size(), &failed_at);

  // Round trip 2: the counts of strictly better members in every scope.
  std::vector<Ranks> result;
  result.reserve(boards.size());  // targets point into it: it must not reallocate
  std::vector<std::int64_t*> targets;
  // Queues one count and notes where its answer goes. targets and board_of grow together, so
  // position i in both describes the i-th reply.
  const auto ask = [&](std::size_t board, const std::string& set, const std::string& bound, std::int64_t* target) {
    c->append({"ZLEXCOUNT", set, "-", bound});
    targets.push_back(target);
    board_of.push_back(board);
  };
  for (std::size_t i = 0; i < boards.size(); ++i) {
    result.push_back(Ranks{boards[i].game_id, 0, 0, 0});
    const auto record = record_from(records[i].get());
    // A player without a ranked result keeps the zeros pushed above, so the answer still has one
    // entry per board in the order asked.
    if (!record || is_nothing_to_report(record->result)) continue;
    const BoardKeys keys(boards[i]);
    const std::string bound = exclusive_bound(record->result);
    ask(i, keys.country(), bound, &result.back().country);
    if (!record->placement.province.empty())
      ask(i, keys.province(record->placement.province), bound, &result.back().province);
    if (!record->placement.city.empty()) ask(i, keys.city(record->placement), bound, &result.back().city);
  }
  std::size_t count_failed = 0;
  std::vector<RedisReply> counts;
  try {
    counts = read_replies(*c, targets.size(), &count_failed);
  } catch (const StoreError&) {
    // Turns the position of a count into that of its board: if board 0 asked three counts, a
    // failure at count 4 belongs to a later board, not to board 4.
    failed_at = board_of.at(count_failed);
    throw;
  }
  // The reply counts strictly better members, so three better players give rank 4.
  for (std::size_t i = 0; i < targets.size(); ++i) *targets[i] = integer_of(counts[i].get()) + 1;
  return result;
}

std::optional<StoredRecord> RedisStore::find(const BoardId& board, const std::string& key) {
  auto c = pool_.acquire();
  RedisReply r = c->command({"HMGET", BoardKeys(board).record(key), "v1", "v2", "province", "city"});
  return record_from(r.get());
}

// Writes without reading what is stored. A key that already had a ranked result would keep its old
// member in the sets beside the new one, which is why keys must be new.
void RedisStore::bulk_insert(std::span<const Submission> players) {
  auto c = pool_.acquire();
  for (std::size_t start = 0; start < players.size(); start += kBulkChunk) {
    // The last chunk may be shorter: 2500 players go out as 1000, 1000 and 500.
    const std::size_t end = std::min(players.size(), start + kBulkChunk);
    // Has to match the commands queued: reading one reply too many would block until the timeout,
    // and one too few would leave it for the next command.
    std::size_t pending = 0;
    for (std::size_t i = start; i < end; ++i) {
      const Submission& s = players[i];
      const BoardKeys keys(s.board);
      const std::string v1 = std::to_string(s.result.value1), v2 = std::to_string(s.result.value2);
      c->append({"HSET", keys.record(s.key), "v1", v1, "v2", v2, "province", s.placement.province, "city",
                 s.placement.city});
      ++pending;
      // An unranked player still gets the hash, so find() returns the record, but no set member.
      if (is_nothing_to_report(s.result)) continue;
      const std::string m = member(s.result, s.key);
      c->append({"ZADD", keys.country(), "0", m});
      ++pending;
      if (!s.placement.province.empty()) {
        c->append({"ZADD", keys.province(s.placement.province), "0", m});
        ++pending;
      }
      if (!s.placement.city.empty()) {
        c->append({"ZADD", keys.city(s.placement), "0", m});
        ++pending;
      }
    }
    // Draining each chunk before the next bounds the memory for commands and replies. If a reply
    // is an error, the chunk's other commands have still taken effect.
    for (const auto& reply : read_replies(*c, pending)) expect_no_error(reply.get());
  }
}

// Returns the last probe's result without touching the network.
bool RedisStore::healthy() { return healthy_.load(); }

}  // namespace puzzle_server
