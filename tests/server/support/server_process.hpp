#pragma once
// The real puzzle-server program, run by a test on a free loopback port with
// the given --db; killed when this object goes away.
#include <memory>
#include <string>

#include "support/temp_dir.hpp"
#include "tests/support/servers/child_process.h"

namespace server_test {

class ServerProcess {
 public:
  // Starts it and waits for its "listening" line; port() is 0 when it did not come up.
  ServerProcess(const std::string& db, const TempDir& dir, const std::string& log_name);
  int port() const { return port_; }
  testing_support::ChildProcess& process() { return *process_; }
  std::string log() const;

 private:
  std::string log_;
  std::unique_ptr<testing_support::ChildProcess> process_;
  int port_ = 0;
};

}  // namespace server_test
