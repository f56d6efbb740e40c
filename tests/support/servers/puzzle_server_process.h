#pragma once
// The real puzzle-server, run by a test as a child process on a free
// loopback port with a fresh SQLite leaderboard. It is killed when this
// object goes away (and with the test process, should that die first).
#include "tests/support/servers/child_process.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// Waits until the puzzle-server in `server` logs "listening on 127.0.0.1:PORT"
// in `log` and returns PORT; 0 when it ends first or does not come up in time.
int ListeningPort(ChildProcess& server, const std::filesystem::path& log);

class PuzzleServerProcess {
public:
    static constexpr const char* GeoKey = "puzzles-local";

    // Starts the server with its data in `dir` and waits until it listens.
    explicit PuzzleServerProcess(const std::filesystem::path& dir);

    int port() const { return port_; }  // 0 when it did not come up
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string log() const;
    // GET on the server: the body of a 200 answer, "" otherwise.
    std::string get(const std::string& pathAndQuery) const;
    // Another player's result (key, value1, value2) in game `game`, as a
    // fixture; false when the server refused it.
    bool seedResult(int game, const std::string& key, int value1, int value2) const;
    struct Result {
        std::string key;
        int value1, value2;
    };
    // Several of them, in order; false at the first one refused.
    bool seedResults(int game, const std::vector<Result>& results) const;
    // The server's rank answer for player `key` in game `game` ("" when it refused).
    std::string rankOf(int game, const std::string& key) const;
    // Ends the server now (SIGKILL) and reaps it.
    void stop() { process_->kill_now(); }

private:
    std::filesystem::path log_;
    std::unique_ptr<ChildProcess> process_;
    int port_ = 0;
};

}  // namespace testing_support
