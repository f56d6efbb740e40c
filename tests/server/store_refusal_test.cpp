// A store that refuses writes (here: every file write fails, as on a full
// disk) is unavailable to /healthz, with the reason, until a write succeeds.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/resource.h>

#include "support/test_server.hpp"

namespace server_test {
namespace {

using nlohmann::json;

// While it lives, no file of this process may grow past one byte (write fails with EFBIG).
class FilesCannotGrow {
 public:
  FilesCannotGrow() {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit tiny = saved_;
    tiny.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FilesCannotGrow() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

TEST(Healthz, Is503WithTheReasonWhileTheStoreRefusesWritesAnd200OnceOneSucceeds) {
  ServedOnSqlite served;
  TestServer& server = served.server;
  const auto save = [&server](int value) {
    auto res = server.get("/kvrt/save.php?plat_id=1&chnl_id=10002&game_id=1&city=c&province=p&key=full&value1=" +
                          std::to_string(value) + "&value2=1");
    return res ? res->status : 0;
  };
  ASSERT_EQ(save(1), 200);
  {
    FilesCannotGrow full;
    EXPECT_EQ(save(2), 503);
    auto health = server.get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 503);
    const json body = json::parse(health->body);
    EXPECT_EQ(body.at("status"), "unavailable");
    EXPECT_FALSE(body.at("reason").get<std::string>().empty());
  }
  EXPECT_EQ(save(3), 200);
  auto health = server.get("/healthz");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200) << health->body;
}

}  // namespace
}  // namespace server_test
