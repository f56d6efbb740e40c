#pragma once
// A program run by a test. It is killed with SIGKILL when this object goes
// away, and also when the test process dies (PR_SET_PDEATHSIG), so no
// instance outlives its test. It inherits no file or socket of the test but
// its standard streams, which go to a log file.
#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

class ChildProcess {
public:
    // argv[0] is looked up on PATH when it has no slash. Standard output and
    // error are appended to log_file.
    ChildProcess(const std::vector<std::string>& argv, const std::string& log_file);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // SIGKILL and reap.
    void kill_now();
    // SIGTERM, then wait; returns the exit status (or -signal).
    int terminate_and_wait();
    // Waits for the program to end by itself; returns its exit status (or -signal).
    int wait_for_exit();

private:
    pid_t pid_ = -1;
};

}  // namespace testing_support
