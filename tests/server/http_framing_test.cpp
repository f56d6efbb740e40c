// Request framing on the wire: bodies on a GET-only server, pipelining,
// keep-alive as asked, no ranges, and the header limits.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "support/backends.hpp"
#include "support/raw_http.hpp"
#include "support/test_server.hpp"

namespace server_test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using puzzle_server::BoardId;

// Writes raw request bytes to a running server and checks the statuses, headers and records that
// result. The fixture gives each test a fresh SQLite store and a server on top of it; the two
// string helpers build requests, a new socket carries them, and the text read back is split into
// answers. Since a save is a plain GET, a key found in the store shows that its bytes were run as
// a request. Rows of one table share server and store, so a key that must be absent in one row
// must not be saved by another.
std::string save_target(const std::string& key, int value1) {
  return "/kvrt/save.php?plat_id=1&chnl_id=10002&game_id=2&city=c&province=p&key=" + key +
         "&value1=" + std::to_string(value1) + "&value2=1";
}
// Each extra header has to bring its own CRLF, because only the empty line that ends the head is
// added here. The result is a complete request, so several can be joined with + to pipeline them.
std::string get(const std::string& target, const std::string& extra_headers = "") {
  return "GET " + target + " HTTP/1.1\r\nHost: t\r\n" + extra_headers + "\r\n";
}

class HttpWire : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = open_fresh_store(Backend::Sqlite, dir_);
    server_ = std::make_unique<TestServer>(*store_);
  }
  // Asks the store directly, so the check does not depend on the framing under test. The board is
  // the plat_id, chnl_id and game_id that save_target writes into its query; the two must change
  // together.
  bool stored(const std::string& key) { return store_->find(BoardId{1, 10002, 2}, key).has_value(); }

  // Members are destroyed from the last to the first: the server goes before the store it was
  // built on, and the store before the directory it was opened in.
  TempDir dir_;
  std::unique_ptr<puzzle_server::LeaderboardStore> store_;
  std::unique_ptr<TestServer> server_;
};

struct FramingCase {
  std::string name;
  std::string bytes;                  // sent in one segment
  // Compared as a whole, so a surplus answer fails the row just as a missing one does.
  std::vector<int> statuses;          // the answers, in order
  // Also decides how long the row is read and whether the last answer must say "Connection:
  // close".
  bool server_closes;                 // after the last answer
  std::vector<std::string> stored;    // keys that must be stored
  std::vector<std::string> not_stored;
};

std::vector<FramingCase> framing_cases() {
  // A complete save request placed where a body belongs. If the server refused the outer request
  // but went on reading its body as the next one, this key would be stored and one more answer
  // would come back.
  const std::string smuggled = get(save_target("smuggled", 9));
  return {
      {"BodyAfterA405IsNeverRun",
       "POST " + save_target("posted", 1) + " HTTP/1.1\r\nHost: t\r\nContent-Length: " +
           std::to_string(smuggled.size()) + "\r\n\r\n" + smuggled,
       {405}, true, {}, {"posted", "smuggled"}},
      {"ChunkedGetIsRefusedAndClosed",
       "GET /healthz HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: chunked\r\n\r\n" + std::to_string(smuggled.size()) +
           "\r\n" + smuggled + "\r\n0\r\n\r\n",
       {400}, true, {}, {"smuggled"}},
      {"GetWithABodyIsRefusedAndClosed",
       get(save_target("with-body", 1), "Content-Length: " + std::to_string(smuggled.size()) + "\r\n") + smuggled,
       {400}, true, {}, {"with-body", "smuggled"}},
      {"TwoPipelinedRequestsAreBothAnsweredInOrder",
       get(save_target("pipe-a", 5)) + get("/nowhere", "Connection: close\r\n"), {200, 404}, true, {"pipe-a"}, {}},
      {"ThreePipelinedRequestsAreAllAnsweredInOrder",
       get(save_target("pipe-b", 5)) + get("/healthz") + get(save_target("pipe-c", 6), "Connection: close\r\n"),
       {200, 200, 200}, true, {"pipe-b", "pipe-c"}, {}},
      {"ConnectionCloseEndsTheConnectionAndNothingAfterItRuns",
       get(save_target("before-close", 5), "Connection: close\r\n") + get(save_target("after-close", 5)), {200}, true,
       {"before-close"}, {"after-close"}},
      {"KeepAliveIsTheHttp11Default", get("/healthz"), {200}, false, {}, {}},
      {"Http10ClosesUnlessAsked", "GET /healthz HTTP/1.0\r\n\r\n", {200}, true, {}, {}},
      {"Http10KeepsAliveWhenAsked", "GET /healthz HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", {200}, false, {}, {}},
      {"UnknownMethodIs405", "BREW /healthz HTTP/1.1\r\nHost: t\r\n\r\n", {405}, true, {}, {}},
  };
}

TEST_F(HttpWire, FramingTable) {
  for (const FramingCase& c : framing_cases()) {
    SCOPED_TRACE(c.name);
    RawSocket socket(server_->port());
    ASSERT_TRUE(socket.connected());
    ASSERT_TRUE(socket.send(c.bytes));
    // A connection that stays open is read for a short while only.
    const std::string received = socket.receive_until_close(c.server_closes ? 5000ms : 500ms);
    const auto answers = split_answers(received);
    // Only the status codes are taken out for the comparison; the raw text is printed on a
    // mismatch, since it shows how the bytes were split.
    std::vector<int> statuses;
    for (const auto& a : answers) statuses.push_back(a.status);
    EXPECT_EQ(statuses, c.statuses) << received;
    // The EXPECT above lets the row go on after a mismatch, and front() and back() must not be
    // called on an empty vector.
    if (!answers.empty()) {
      // The header has to agree with what the socket then does. The count comes first because at()
      // throws on a missing field; a connection that stays open may therefore omit the header or
      // give it another value.
      EXPECT_EQ(answers.back().headers.count("connection") && answers.back().headers.at("connection") == "close",
                c.server_closes);
      if (answers.front().status == 405) {
        EXPECT_EQ(answers.front().headers.at("allow"), "GET");
      }
    }
    // Staying open can only be observed for a limited time, so such rows wait 300 ms, while a
    // close that is due gets up to 2 s.
    EXPECT_EQ(socket.closed_by_server(c.server_closes ? 2000ms : 300ms), c.server_closes);
    for (const auto& key : c.stored) EXPECT_TRUE(stored(key)) << key;
    for (const auto& key : c.not_stored) EXPECT_FALSE(stored(key)) << key;
  }
}

// The request-line and Host rules of HTTP/1.1 (RFC 9112), each answered at
// once: a refusal closes the connection, a request that is served keeps it open.
TEST_F(HttpWire, Rfc9112Table) {
  struct Case {
    std::string name, bytes;
    int status;
  };
  // Some refused rows stop before the empty line that ends a head, such as the lone HTTP/2.0
  // request line: the answer must come without waiting for the rest. Rows that expect 200 must
  // leave the connection open, which is why the HTTP/1.0 one asks for keep-alive.
  const std::vector<Case> cases = {
      {"NoHostOnHttp11", "GET /healthz HTTP/1.1\r\n\r\n", 400},
      {"TwoHostFields", "GET /healthz HTTP/1.1\r\nHost: a\r\nHost: a\r\n\r\n", 400},
      {"HostWithASpace", "GET /healthz HTTP/1.1\r\nHost: a b\r\n\r\n", 400},
      {"HostWithUserInfo", "GET /healthz HTTP/1.1\r\nHost: u@a\r\n\r\n", 400},
      {"HostWithABadPort", "GET /healthz HTTP/1.1\r\nHost: a:8x\r\n\r\n", 400},
      {"TwoHostFieldsOnHttp10", "GET /healthz HTTP/1.0\r\nHost: a\r\nHost: b\r\n\r\n", 400},
      {"EmptyHost", "GET /healthz HTTP/1.1\r\nHost:\r\n\r\n", 200},
      {"HostWithPortAndIpv6", "GET /healthz HTTP/1.1\r\nHost: [::1]:8080\r\n\r\n", 200},
      {"Http10NeedsNoHost", "GET /healthz HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", 200},
      {"AbsoluteFormTarget", "GET http://puzzles.example/healthz HTTP/1.1\r\nHost: other\r\n\r\n", 200},
      {"AbsoluteFormWithQuery",
       "GET HTTP://h:80/kvrt/rank.php?plat_id=1&chnl_id=10002&game_id=2&city=c&province=p&key=k HTTP/1.1\r\n"
       "Host: h\r\n\r\n",
       200},
      {"AbsoluteFormWithUserInfo", "GET http://u@h/healthz HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"AbsoluteFormOfAnotherScheme", "GET ftp://h/healthz HTTP/1.1\r\nHost: h\r\n\r\n", 400},
      {"BareCrEndsTheRequestLine", "GET /healthz HTTP/1.1\rHost: t\r\r", 400},
      {"BareCrInAHeaderValue", "GET /healthz HTTP/1.1\r\nHost: t\r\nX-A: 1\r2\r\n", 400},
      {"BareLfLineEndsAreRead", "GET /healthz HTTP/1.1\nHost: t\n\n", 200},
      {"ObsoleteLineFolding", "GET /healthz HTTP/1.1\r\nHost: t\r\nX-A: 1\r\n 2\r\n\r\n", 400},
      {"SpaceBeforeTheColon", "GET /healthz HTTP/1.1\r\nHost : t\r\n\r\n", 400},
      {"Http12IsReadAs11", "GET /healthz HTTP/1.2\r\nHost: t\r\n\r\n", 200},
      {"Http20Is505", "GET /healthz HTTP/2.0\r\nHost: t\r\n\r\n", 505},
      {"Http2PrefaceIs505", "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n", 505},
      {"Http2RequestLineAloneIs505", "GET /healthz HTTP/2.0\r\n", 505},
      {"Http09Is505", "GET /healthz HTTP/0.9\r\nHost: t\r\n\r\n", 505},
      {"MalformedVersion", "GET /healthz HTTP/1.10\r\nHost: t\r\n\r\n", 400},
      {"AsteriskFormIsAMethodOtherThanGet", "OPTIONS * HTTP/1.1\r\nHost: t\r\n\r\n", 405},
      {"AsteriskFormOnGet", "GET * HTTP/1.1\r\nHost: t\r\n\r\n", 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawSocket socket(server_->port());
    // After a request that is served, the connection is still read: a second
    // one, which closes it.
    const bool closes = c.status != 200;
    // A refused row is sent without an addition, so its own bytes must bring the answer. For a
    // served row the second request proves that the connection is still usable, and its close ends
    // the read before the 5 s are over.
    ASSERT_TRUE(socket.send(c.bytes + (closes ? "" : get("/healthz", "Connection: close\r\n"))));
    // A refusal that waited for the head deadline (10 s) would arrive after this.
    const auto answers = split_answers(socket.receive_until_close(5000ms));
    // This has to be an ASSERT: the lines below index the answers by position.
    ASSERT_EQ(answers.size(), closes ? 1u : 2u);
    EXPECT_EQ(answers[0].status, c.status);
    if (closes) {
      // Refusals carry a JSON body too, with code 1 where a successful query has code 0.
      EXPECT_EQ(json::parse(answers[0].body).at("code"), 1);
      EXPECT_EQ(answers[0].headers.at("connection"), "close");
    } else {
      EXPECT_EQ(answers[1].status, 200);
    }
    EXPECT_TRUE(socket.closed_by_server(2000ms));
  }
}

TEST_F(HttpWire, AnswersComeInRequestOrderWhenAStoreWriteIsAmongThem) {
  // The rank query after the save must see the save: it is answered after it.
  RawSocket socket(server_->port());
  ASSERT_TRUE(socket.send(get(save_target("ordered", 7)) +
                          get("/kvrt/rank.php?plat_id=1&chnl_id=10002&game_id=2&city=c&province=p&key=ordered",
                              "Connection: close\r\n")));
  const auto answers = split_answers(socket.receive_until_close(5000ms));
  ASSERT_EQ(answers.size(), 2u);
  // The saved player is alone on a fresh board, so its country rank is 1. A query run before the
  // save would find no record to rank.
  EXPECT_EQ(json::parse(answers[1].body).at("data").at("country"), 1);
}

// Reads in binary mode so that the comparison with a response body is byte for byte. A file that
// cannot be opened gives an empty string, not an error.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(HttpWire, RangeIsIgnoredEveryAnswerIsWhole) {
  // Grows from 8 characters by 3 at a time to 4001, which makes 1332 overlapping ranges. That
  // stays below the 8 KB line limit tested further down, so the request is not refused for its
  // size.
  std::string many_ranges = "bytes=0-";
  while (many_ranges.size() < 4000) many_ranges += ",0-";
  const std::string info = read_file(std::string(PUZZLE_SERVER_CONTENT_DIR) + "/info.txt");
  struct Case {
    std::string target, range;
  };
  for (const Case& c : {Case{"/kvrt/info.txt", many_ranges}, Case{"/kvrt/info.txt", "bytes=0-3"},
                        Case{"/app-fcm.txt", "bytes=2-"},
                        Case{"/kvrt/rank.php?plat_id=1&chnl_id=10002&game_id=2&city=c&province=p&key=k", "bytes=0-5"},
                        Case{"/kvrt/ranks.php?plat_id=1&chnl_id=10002&city=c&province=p&key=k", "bytes=-3"}}) {
    // The trace shows only the start of the range, as the long one would fill the output.
    SCOPED_TRACE(c.target + " " + c.range.substr(0, 20));
    RawSocket socket(server_->port());
    ASSERT_TRUE(socket.send(get(c.target, "Range: " + c.range + "\r\nConnection: close\r\n")));
    const auto answers = split_answers(socket.receive_until_close(5000ms));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, 200);
    EXPECT_EQ(answers[0].headers.count("content-range"), 0u);
    EXPECT_EQ(answers[0].headers.at("content-type").find("multipart"), std::string::npos);
    // Only info.txt is compared with its file. The other text file is checked by status and
    // headers, and the queries by the code in their JSON, which could not be parsed if it were
    // cut.
    if (c.target == "/kvrt/info.txt") {
      EXPECT_EQ(answers[0].body, info);
    } else if (c.target.starts_with("/kvrt/")) {
      EXPECT_EQ(json::parse(answers[0].body).at("code"), 0);
    }
  }
}

TEST_F(HttpWire, HeaderLimitsAnswer431AndTheRequestLine414) {
  // Numbers the names so that no field repeats. The helper get adds Host, so a count of 63 sends
  // 64 fields and a count of 65 sends 66.
  auto headers = [](int count, std::size_t value_size) {
    std::string h;
    for (int i = 0; i < count; ++i) h += "X-Filler-" + std::to_string(i) + ": " + std::string(value_size, 'v') + "\r\n";
    return h;
  };
  struct Case {
    std::string name, bytes;
    int status;
  };
  // Each size row is built to pass one limit only. Ten fillers of 2000 bytes make lines of 2014
  // bytes and 20140 in total: over 16 KB together, though each line is far below 8 KB and the
  // fields are few.
  const std::vector<Case> cases = {
      {"SixtyThreeHeadersPass", get("/healthz", headers(63, 10)), 200},
      {"SixtyFiveHeaders", get("/healthz", headers(65, 10)), 431},
      {"FiveThousandHeaders", get("/healthz", headers(5000, 10)), 431},
      {"OneLineOver8KB", get("/healthz", "X-Long: " + std::string(9000, 'v') + "\r\n"), 431},
      {"TotalOver16KB", get("/healthz", headers(10, 2000)), 431},
      {"RequestLineOver8KB", get("/healthz?pad=" + std::string(9000, 'q')), 414},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawSocket socket(server_->port());
    ASSERT_TRUE(socket.send(c.bytes));
    // The row that passes does not ask for a close, so its read runs until the timeout; 500 ms
    // keeps that short.
    const auto answers = split_answers(socket.receive_until_close(c.status == 200 ? 500ms : 5000ms));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, c.status);
    if (c.status != 200) {
      EXPECT_EQ(json::parse(answers[0].body).at("code"), 1);
      EXPECT_TRUE(socket.closed_by_server(2000ms));
    }
  }
  // After all the refusals, an ordinary client must still be served by the same server.
  auto res = server_->get("/healthz");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
}

}  // namespace
}  // namespace server_test
