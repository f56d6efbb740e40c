/*
 * Launches the server binary with --port 0 and then learns the chosen port through the log file,
 * which is why the same path goes to both ChildProcess and ListeningPort. log() rereads the whole
 * file on each call.
 */
#include "support/server_process.hpp"

#include <fstream>
#include <sstream>
#include <vector>

#include "tests/support/servers/puzzle_server_process.h"

namespace server_test {

ServerProcess::ServerProcess(const std::string& db, const TempDir& dir, const std::string& log_name)
    : log_(dir.file(log_name)) {
  process_ = std::make_unique<testing_support::ChildProcess>(
      std::vector<std::string>{PUZZLE_SERVER_BINARY, "--port", "0", "--db", db, "--content", PUZZLE_SERVER_CONTENT_DIR,
                               "--rate-limit", "0", "--threads", "16", "--log-level", "info"},
      log_);
  port_ = testing_support::ListeningPort(*process_, log_);
}

std::string ServerProcess::log() const {
  std::ifstream in(log_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace server_test
