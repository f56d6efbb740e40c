// A Redis connection that fails after its socket is open (AUTH or SELECT
// refused) must not keep the socket: the pool opens a fresh connection for
// every request while Redis refuses, so a leak would use up the process's
// file limit and stop the server from accepting anyone.
#include <gtest/gtest.h>

#include <filesystem>

#include "leaderboard_store.hpp"
#include "redis_connection.hpp"
#include "submit_script.hpp"
#include "support/redis_instance.hpp"

namespace server_test {
namespace {

using namespace puzzle_server;

std::size_t open_descriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

TEST(RedisConnectionSetup, ARefusedAuthOrSelectLeavesNoSocketOpen) {
  struct Case {
    const char* what;
    std::string password;
    int database;
  };
  // The shared instance has no password, so any AUTH is refused; it has 16
  // databases, so SELECT 99 is refused.
  for (const Case& c : {Case{"AUTH", "not-the-password", 0}, Case{"SELECT", "", 99}}) {
    RedisAddress address = fresh_redis();
    address.password = c.password;
    address.database = c.database;
    const std::size_t before = open_descriptors();
    for (int i = 0; i < 50; ++i)
      EXPECT_THROW(RedisConnection(address, std::chrono::milliseconds(2000)), StoreError) << c.what;
    EXPECT_LE(open_descriptors(), before + 1) << c.what << " refused 50 times";
  }
}

// The submission script's name, computed when the build is configured, is
// the one Redis gives it: otherwise every EVALSHA would miss and fall back
// to sending the whole script.
TEST(RedisSubmitScript, ItsConfiguredSha1IsTheNameRedisGivesIt) {
  RedisConnection connection(fresh_redis(), std::chrono::milliseconds(2000));
  const RedisReply reply = connection.command({"SCRIPT", "LOAD", kSubmitScript});
  ASSERT_EQ(reply->type, REDIS_REPLY_STRING);
  EXPECT_EQ(std::string(reply->str, reply->len), kSubmitScriptSha1);
}

}  // namespace
}  // namespace server_test
