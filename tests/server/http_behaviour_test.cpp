// The HTTP layer: methods, unknown paths, malformed requests, the rate limit,
// the health probe and the access log.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <sstream>
#include <thread>

#include "support/backends.hpp"
#include "support/test_server.hpp"

namespace server_test {
namespace {

using nlohmann::json;

// Sends raw bytes and returns everything the server answers until it closes or 2 s pass.
std::string raw_exchange(int port, const std::string& request) {
  // A bare socket sends the bytes exactly as given, with no HTTP library to correct or reject
  // them.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The limit holds for each read, not for the whole exchange: a read that waits 2 s in vain
  // fails, which ends the loop and returns what has come so far.
  timeval tv{2, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return {};
  }
  (void)!write(fd, request.data(), request.size());
  std::string answer;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    answer.append(buffer, static_cast<size_t>(n));
    // Stop at the end of the first answer: the server may keep the connection open.
    const auto head_end = answer.find("\r\n\r\n");
    // A match beyond the head is body text and does not count. Without a length in the head,
    // reading goes on until the server closes or a read times out.
    const auto length_at = answer.find("Content-Length: ");
    if (head_end == std::string::npos || length_at == std::string::npos || length_at > head_end) continue;
    // The 4 is the blank line's "\r\n\r\n" and the 16 the length of "Content-Length: ". With
    // head_end at 100 and a length of 25, the answer is whole at 129 bytes.
    if (answer.size() >= head_end + 4 + std::stoul(answer.substr(length_at + 16))) break;
  }
  close(fd);
  return answer;
}

// Gives each test its own server over an empty SQLite store, so nothing saved by one test is seen
// by another.
class HttpBehaviour : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = open_fresh_store(Backend::Sqlite, dir_);
    server_ = std::make_unique<TestServer>(*store_);
  }
  // Members are destroyed in reverse order: the server goes first, then the store it uses, then
  // the directory with the store's files. Keep this order.
  TempDir dir_;
  std::unique_ptr<puzzle_server::LeaderboardStore> store_;
  std::unique_ptr<TestServer> server_;
};

TEST_F(HttpBehaviour, EveryMethodButGetIsRefusedWith405) {
  // A complete save request in all but its method, so a method wrongly handled as GET would leave
  // the key "k" in the store, which is looked up at the end.
  const std::string path = "/kvrt/save.php?plat_id=1&chnl_id=10002&game_id=1&city=c&province=p&key=k&value1=1&value2=1";
  auto c = server_->client();
  std::vector<httplib::Result> results;
  results.push_back(c->Post(path.c_str(), "value1=9", "application/x-www-form-urlencoded"));
  results.push_back(c->Put(path.c_str(), "x", "text/plain"));
  results.push_back(c->Delete(path.c_str()));
  results.push_back(c->Patch(path.c_str(), "x", "text/plain"));
  results.push_back(c->Options(path.c_str()));
  results.push_back(c->Head(path.c_str()));
  for (auto& res : results) {
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 405);
    EXPECT_EQ(res->get_header_value("Allow"), "GET");
    // An answer to HEAD carries no body, so the JSON is checked just where there is one.
    if (!res->body.empty()) {
      EXPECT_EQ(json::parse(res->body).at("code"), 1);
    }
  }
  EXPECT_FALSE(store_->find(puzzle_server::BoardId{1, 10002, 1}, "k"));
  // The server is still fine, on a fresh connection too.
  auto res = server_->get("/healthz");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
}

TEST_F(HttpBehaviour, UnknownPathsAnswerJson404) {
  // Near misses of real paths are among these: a script name without its ending, and a dotted path
  // that would lead to /app-fcm.txt if it were resolved.
  for (const char* path : {"/", "/kvrt/", "/kvrt/save", "/login.php", "/debug.php", "/kvrt/../app-fcm.txt"}) {
    auto res = server_->get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_EQ(res->status, 404) << path;
    EXPECT_EQ(json::parse(res->body).at("code"), 1) << path;
  }
}

TEST_F(HttpBehaviour, MalformedRequestsGetAClientErrorAndTheServerCarriesOn) {
  // In turn: no request line, an unknown version, an overlong target, an overlong header line
  // without a colon, broken percent escapes, and control bytes. The last needs its explicit length
  // of 8, because as a C string it would end at the leading zero byte.
  const std::vector<std::string> requests = {
      "GARBAGE\r\n\r\n",
      "GET /kvrt/save.php HTTP/9.9\r\n\r\n",
      "GET " + std::string(20000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n",
      "GET /healthz HTTP/1.1\r\n" + std::string(10000, 'h') + "\r\n\r\n",
      "GET /kvrt/save.php?%zz=%%%&key=%ff HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
      std::string("\0\1\2\3\r\n\r\n", 8),
  };
  for (const std::string& request : requests) {
    const std::string answer = raw_exchange(server_->port(), request);
    SCOPED_TRACE(request.substr(0, 60));
    // Closing the connection without a word is accepted too; what matters then is the health check
    // after the loop.
    if (!answer.empty()) {
      // An unknown major version is 505 (the client's version, not the server's fault).
      ASSERT_TRUE(answer.starts_with("HTTP/1.1 4") || answer.starts_with("HTTP/1.1 505")) << answer.substr(0, 80);
    }
  }
  auto res = server_->get("/healthz");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(json::parse(res->body).at("status"), "ok");
}

TEST_F(HttpBehaviour, ManyRequestsShareOneKeptAliveConnection) {
  auto c = server_->client();
  // Without this, the client closes its connection after each request.
  c->set_keep_alive(true);
  for (int i = 0; i < 50; ++i) {
    auto res = c->Get("/healthz");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
  }
}

TEST(RateLimitHttp, AnAddressOverItsBudgetGets429AndHealthzStaysOpen) {
  TempDir dir;
  auto store = open_fresh_store(Backend::Sqlite, dir);
  TestServerOptions options;
  options.rate_limit = puzzle_server::RateLimit{0.5, 3};  // three at once, then one each two seconds
  TestServer server(*store, options);
  const std::string save =
      "/kvrt/save.php?plat_id=1&chnl_id=10002&game_id=1&city=c&province=p&key=limited&value1=";
  // The three saves use up the burst. At 0.5 a second a further request has to wait about 2 s, so
  // the one sent right after them is refused.
  for (int i = 1; i <= 3; ++i) {
    auto res = server.get(save + std::to_string(i) + "&value2=0");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
  }
  auto refused = server.get(save + "99&value2=0");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 429);
  EXPECT_EQ(refused->get_header_value("Retry-After"), "1");
  EXPECT_EQ(json::parse(refused->body).at("code"), 1);
  // The refused save carried 99, so a stored 3 shows that it was turned away before reaching the
  // store.
  EXPECT_EQ(store->find(puzzle_server::BoardId{1, 10002, 1}, "limited")->result, (puzzle_server::Result{3, 0}));
  auto files = server.get("/app-fcm.txt");
  ASSERT_TRUE(files);
  EXPECT_EQ(files->status, 429);  // every endpoint the app uses counts
  auto health = server.get("/healthz");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
}

// Captures the log lines written while it lives.
class CapturedLog {
 public:
  // Replaces spdlog's default logger for the whole process, so two captures must not overlap
  // unless one is nested in the other.
  CapturedLog() : previous_(spdlog::default_logger()) {
    auto logger = std::make_shared<spdlog::logger>("captured", std::make_shared<spdlog::sinks::ostream_sink_mt>(text_));
    logger->set_level(spdlog::level::info);
    spdlog::set_default_logger(logger);
  }
  // The sink refers to text_, so the former logger is put back here, before the members are
  // destroyed.
  ~CapturedLog() { spdlog::set_default_logger(previous_); }
  std::string text() const { return text_.str(); }

 private:
  std::shared_ptr<spdlog::logger> previous_;
  std::ostringstream text_;
};

TEST_F(HttpBehaviour, TheAccessLogHasOneLineARequestAndNeverTheWholeKey) {
  const std::string key = "a1b2c3d4-e5f6-4711-8899-aabbccddeeff";
  std::string log;
  {
    // The inner scope puts the former logger back before the checks, which work on the copy in
    // log.
    CapturedLog captured;
    server_->get("/kvrt/save.php?plat_id=1&chnl_id=10002&game_id=1&city=c&province=p&key=" + key +
                 "&value1=1&value2=1");
    server_->get("/kvrt/ranks.php?plat_id=1&chnl_id=10002&city=c&province=p&key=" + key);
    // The plat_id is not a number, which gives the 400 line looked for below.
    server_->get("/kvrt/rank.php?plat_id=x&key=" + key);
    server_->get("/location/ip?ak=test-geo-key-0123456789abcdef0123&coor=bd09ll");
    // Waits up to about 1 s (100 times 10 ms) and stops early once four lines are there.
    for (int i = 0; i < 100; ++i) {  // the line is written just after the answer
      log = captured.text();
      if (std::count(log.begin(), log.end(), '\n') >= 4) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A short extra wait gives a surplus fifth line time to appear, so that the exact count below
    // would catch it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    log = captured.text();
  }
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4) << log;
  EXPECT_EQ(log.find(key), std::string::npos) << log;
  // The key's second group is looked for by itself, since a log that cut the key short but still
  // showed too much would pass the whole-key check.
  EXPECT_EQ(log.find("e5f6"), std::string::npos) << log;
  EXPECT_EQ(log.find("test-geo-key"), std::string::npos) << log;
  EXPECT_NE(log.find("path=\"/kvrt/save.php\" status=200"), std::string::npos) << log;
  EXPECT_NE(log.find("path=\"/kvrt/rank.php\" status=400"), std::string::npos) << log;
  // The key has 36 characters: the first 4 are shown and the other 32 are given as a count.
  EXPECT_NE(log.find("key=\"a1b2\"+32B"), std::string::npos) << log;
}

}  // namespace
}  // namespace server_test
