/*
 * Starts a program with fork and exec and follows it by its pid until it is reaped. pid_ is
 * positive only while there is a child to wait for; each path that reaps it sets -1, which turns
 * later calls into no-ops.
 */
#include "tests/support/servers/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& log_file) {
    // The pointers borrow from argv, and execvp needs the closing null. The list is built before
    // the fork, so the child allocates nothing for it.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal covers only a parent that dies after prctl; one already gone shows as a
        // changed parent pid.
        if (::getppid() != parent) ::_exit(127);
        const int fd = ::open(log_file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::close(fd);
        }
        ::close_range(3, ~0U, 0);  // no socket or file of the test lives on in the program
        // Signals the test process blocks must not stay blocked in the child.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
}

ChildProcess::~ChildProcess() { kill_now(); }

bool ChildProcess::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        // A reaped pid can be reused, so it is forgotten before kill_now could signal a stranger.
        pid_ = -1;
        return false;
    }
    return true;
}

void ChildProcess::kill_now() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

int ChildProcess::terminate_and_wait() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    return wait_for_exit();
}

int ChildProcess::wait_for_exit() {
    if (pid_ <= 0) return -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    // An exit with 3 gives 3, death by SIGKILL gives -9, and a program that could not be executed
    // gives 127.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace testing_support
