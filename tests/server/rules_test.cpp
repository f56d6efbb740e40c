// Small pure pieces whose faults the HTTP tests would hide: UTF-8 checking,
// result order, the rate limiter's clock, the --db setting.
#include <gtest/gtest.h>

#include "access_log.hpp"
#include "db_location.hpp"
#include "rate_limiter.hpp"
#include "result_order.hpp"
#include "utf8.hpp"

namespace server_test {
namespace {

using namespace puzzle_server;

// Each row pairs raw bytes with the verdict expected for them. The rows on either side of U+10FFFF
// pin the upper limit, and the overlong rows are sequences whose bits decode to a real character
// but take more bytes than needed.
TEST(Utf8, AcceptsWellFormedTextOnly) {
  struct Case {
    std::string text;
    bool valid;
  };
  for (const Case& c : std::vector<Case>{{"", true},
                                         {"plain ascii", true},
                                         {"广东省深圳市", true},
                                         {"\xF0\x9F\x98\x80", true},        // U+1F600
                                         {"\xF4\x8F\xBF\xBF", true},        // U+10FFFF
                                         {"\xF4\x90\x80\x80", false},       // above U+10FFFF
                                         {"\xED\xA0\x80", false},           // a surrogate
                                         {"\xC0\x80", false},               // overlong NUL
                                         {"\xE0\x80\xAF", false},           // overlong '/'
                                         {"\x80", false},                   // lone continuation
                                         {"\xE5\xB9", false},               // cut short
                                         {"\xE5\xB9\x41", false},           // bad continuation
                                         {"\xFF", false}}) {
    // PrintToString escapes the bytes, so a failing row can be read even when its text is not
    // valid UTF-8.
    EXPECT_EQ(is_valid_utf8(c.text), c.valid) << testing::PrintToString(c.text);
  }
}

TEST(ResultOrder, LargerValue1ThenSmallerValue2AndZeroZeroNeverWins) {
  EXPECT_TRUE(is_better({5, 100}, {4, 1}));
  EXPECT_TRUE(is_better({5, 1}, {5, 2}));
  // The comparison is strict: an equal result is not better, so neither of two tied results is
  // placed ahead of the other.
  EXPECT_FALSE(is_better({5, 2}, {5, 2}));
  EXPECT_EQ(merge_results({5, 2}, {0, 0}), (Result{5, 2}));
  // Value2 alone would prefer (0, 0), since 0 is smaller than 7. The merge has to treat (0, 0) as
  // no result, whichever side it comes from.
  EXPECT_EQ(merge_results({0, 0}, {0, 7}), (Result{0, 7}));
  EXPECT_EQ(merge_results({0, 7}, {0, 0}), (Result{0, 7}));
  EXPECT_EQ(merge_results({5, 2}, {5, 1}), (Result{5, 1}));
  // Keys and prefixes sort exactly as the results do, over the whole range.
  const std::vector<Result> best_first = {{INT32_MAX, 0}, {INT32_MAX, INT32_MAX}, {1, 0}, {0, 1}, {0, INT32_MAX}};
  // A better result gets the smaller key. The neighbours cover the extremes of both values, and
  // the step from (1, 0) to (0, 1) shows that value1 outweighs value2.
  for (std::size_t i = 1; i < best_first.size(); ++i) {
    EXPECT_LT(order_key(best_first[i - 1]), order_key(best_first[i]));
    EXPECT_LT(order_prefix(best_first[i - 1]), order_prefix(best_first[i]));
  }
}

// Two tokens a second with a burst of two. The first two calls empty the bucket; 400 ms later it
// holds 0.8 of a token, too little, and at 600 ms it holds 1.2, enough for one. A refused call
// must therefore not discard the part already refilled.
TEST(RateLimiterBuckets, RefillOverTimePerAddress) {
  RateLimiter limiter(RateLimit{2, 2});
  // The time is passed in by hand, so the test moves the clock without sleeping.
  const auto t0 = RateLimiter::Clock::time_point{} + std::chrono::hours(1);
  EXPECT_TRUE(limiter.allow("1.1.1.1", t0));
  EXPECT_TRUE(limiter.allow("1.1.1.1", t0));
  EXPECT_FALSE(limiter.allow("1.1.1.1", t0));
  EXPECT_TRUE(limiter.allow("2.2.2.2", t0));  // another address has its own bucket
  EXPECT_FALSE(limiter.allow("1.1.1.1", t0 + std::chrono::milliseconds(400)));
  EXPECT_TRUE(limiter.allow("1.1.1.1", t0 + std::chrono::milliseconds(600)));
  // The 9.4 s since the last call would be worth 18.8 tokens, yet only two calls may pass.
  EXPECT_TRUE(limiter.allow("1.1.1.1", t0 + std::chrono::seconds(10)));
  EXPECT_TRUE(limiter.allow("1.1.1.1", t0 + std::chrono::seconds(10)));
  EXPECT_FALSE(limiter.allow("1.1.1.1", t0 + std::chrono::seconds(10)));  // the burst caps the refill
}

TEST(RateLimiterBuckets, MemoryStaysBoundedUnderManyAddresses) {
  RateLimiter limiter(RateLimit{1, 1}, 64);
  const auto t0 = RateLimiter::Clock::time_point{} + std::chrono::hours(1);
  for (int i = 0; i < 10000; ++i) limiter.allow("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256), t0);
  // This is the last address of the loop: 9999 / 256 is 39, remainder 15. Its only token was spent
  // at the same t0, so making room for the other addresses must not have given it a full bucket.
  EXPECT_FALSE(limiter.allow("10.0.39.15", t0));  // recently seen, still empty
  EXPECT_TRUE(RateLimiter(RateLimit{0, 1}).allow("any"));  // rate 0: no limit
}

TEST(DbSetting, ParsesBothBackendsAndRejectsTheRest) {
  const auto sqlite = parse_db_location("sqlite:/var/lib/x.db");
  // Asserted before std::get, which throws when the variant holds the other type.
  ASSERT_TRUE(std::holds_alternative<SqliteLocation>(sqlite));
  EXPECT_EQ(std::get<SqliteLocation>(sqlite).path, "/var/lib/x.db");
  const auto redis = parse_db_location("redis://10.1.2.3:6380/4");
  ASSERT_TRUE(std::holds_alternative<RedisAddress>(redis));
  EXPECT_EQ(std::get<RedisAddress>(redis).host, "10.1.2.3");
  EXPECT_EQ(std::get<RedisAddress>(redis).port, 6380);
  EXPECT_EQ(std::get<RedisAddress>(redis).database, 4);
  EXPECT_EQ(std::get<RedisAddress>(parse_db_location("redis://cache")).port, 6379);
  // Ports 0 and 99999 lie on either side of the valid range, and a password inside the setting is
  // refused even when the rest is well formed.
  for (const char* bad : {"", "sqlite:", "postgres://x", "redis://", "redis://h:0", "redis://h:99999",
                          "redis://h:1/x", "redis://:secret@h:1"})
    EXPECT_THROW(parse_db_location(bad), std::invalid_argument) << bad;
}

// The number after the plus sign counts the bytes left out. 广东省深圳市 is 18 bytes: one whole
// character takes 3 and leaves 15. A key of 8 bytes shows nothing, while one of 9 shows its first
// 4.
TEST(AccessLogKey, ShowsAtMostFourBytesAndNeverHalfACharacter) {
  struct Case {
    std::string key;
    std::string logged;
  };
  for (const Case& c : std::vector<Case>{{"a1b2c3d4", "\"\"+8B"},              // short: nothing shown
                                         {"a1b2c3d4e", "\"a1b2\"+5B"},
                                         {"广东省深圳市", "\"广\"+15B"},        // 4 bytes would cut 东
                                         {"ab广东省深圳", "\"ab\"+15B"},
                                         {"\x1b[31mkeykey", "\"\\x1b[31\"+7B"}}) {
    EXPECT_EQ(redact_key(c.key), c.logged) << c.key;
    // The escape byte is written out as text, and a cut inside a character would fail here.
    EXPECT_TRUE(is_valid_utf8(redact_key(c.key))) << c.key;
  }
}

TEST(DbSetting, ARefusedSettingNeverShowsAPassword) {
  // The message goes to the log (journald under the unit).
  for (const char* bad : {"redis://:hun/ter2@h:1/0", "redis://user:hunter2@h", "mysql://u:hunter2@h/db",
                          "hunter2@h"}) {
    try {
      parse_db_location(bad);
      ADD_FAILURE() << bad << " was accepted";
    } catch (const std::invalid_argument& e) {
      // The search is for the tail "ter2", because a parser that splits at the slash in "hun/ter2"
      // could leak just that piece.
      EXPECT_EQ(std::string(e.what()).find("ter2"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace server_test
