#pragma once
// The real puzzle-server, run by a test as a child process on a free
// loopback port with a fresh SQLite leaderboard. It is ended by its pid when
// this object goes away (and with the test process, should that die first).
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace rank_test {

class PuzzleServerProcess {
public:
    static constexpr const char* GeoKey = "puzzles-local";

    // Starts the server with its data in `dir` and waits until it listens.
    explicit PuzzleServerProcess(const std::filesystem::path& dir);
    ~PuzzleServerProcess();
    PuzzleServerProcess(const PuzzleServerProcess&) = delete;
    PuzzleServerProcess& operator=(const PuzzleServerProcess&) = delete;

    int port() const { return port_; }  // 0 when it did not come up
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string log() const;
    // Ends the server now (SIGKILL) and reaps it.
    void stop();

private:
    std::filesystem::path log_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// A loopback port on which nothing listens (bound once, then released).
int ClosedLoopbackPort();

}  // namespace rank_test
