/*
 * Runs the server as a forked child whose output goes to a log file, and learns the port by
 * polling that file. The pid records whether there is still a child to end: it is positive while
 * one has to be killed and reaped, and -1 after that, so stop() may be called early and again by
 * the destructor. A server that exits or stays silent leaves the port at 0 instead of throwing;
 * only a failed fork throws.
 */
#include "tests/shell/rank/support/puzzle_server_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#ifndef PUZZLE_SERVER_BINARY
#error "shell_tests need PUZZLE_SERVER_BINARY and PUZZLE_SERVER_CONTENT_DIR (tests/CMakeLists.txt)"
#endif

namespace rank_test {

PuzzleServerProcess::PuzzleServerProcess(const std::filesystem::path& dir) : log_(dir / "puzzle-server.log") {
    const std::vector<std::string> argv{PUZZLE_SERVER_BINARY, "--port", "0", "--db", "sqlite:" + (dir / "lb.db").string(),
                                        "--content", PUZZLE_SERVER_CONTENT_DIR, "--geo-key", GeoKey,
                                        "--rate-limit", "0", "--threads", "8", "--log-level", "info"};
    std::vector<char*> args;
    // The pointers borrow the strings in argv, which must stay alive and unchanged until execv.
    // Building them before the fork spares the child any allocation.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the test died before prctl took effect, no death signal would come; a changed parent
        // pid shows that case.
        if (::getppid() != parent) ::_exit(127);
        const int fd = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::close(fd);
        }
        ::close_range(3, ~0U, 0);  // no socket or file of the test lives on in the server
        // A signal mask survives exec, so signals blocked in the test would stay blocked in the
        // server.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    // The server logs the port it chose.
    const std::string listening = "listening on 127.0.0.1:";
    // Up to 1000 rounds with a 10 ms pause give the server about ten seconds.
    for (int i = 0; i < 1000 && port_ == 0; ++i) {
        const std::string text = log();
        const auto at = text.find(listening);
        // The space after the number proves that it was written in full; without it, a
        // half-written 8080 could be read as 80.
        if (at != std::string::npos && text.find(' ', at + listening.size()) != std::string::npos) {
            port_ = std::stoi(text.substr(at + listening.size()));
            break;
        }
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // The child is already reaped here, and its pid may be reused, so stop() must not
            // signal it.
            pid_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

PuzzleServerProcess::~PuzzleServerProcess() { stop(); }

void PuzzleServerProcess::stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

std::string PuzzleServerProcess::log() const {
    // A log that does not exist yet reads as an empty text, which the start loop takes as not
    // ready.
    std::ifstream in(log_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int ClosedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    int port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

}  // namespace rank_test
