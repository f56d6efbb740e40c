/*
 * Runs the real puzzle server as a child process and talks to it over HTTP. The constructor starts
 * it on a port of the system's choosing and learns the number from its log, so that servers
 * running side by side do not collide. The seeding and rank calls then go through get(), which
 * needs that port.
 */
#include "tests/support/servers/puzzle_server_process.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#ifndef PUZZLE_SERVER_BINARY
#error "server_test_support needs PUZZLE_SERVER_BINARY and PUZZLE_SERVER_CONTENT_DIR (tests/support/CMakeLists.txt)"
#endif

namespace testing_support {

namespace {

// A file that does not exist yet reads as empty, so the log can be polled from the moment the
// server is started.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int ListeningPort(ChildProcess& server, const std::filesystem::path& log) {
    const std::string listening = "listening on 127.0.0.1:";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Polls every 10 ms for up to 30 s. The result is 0 when the time runs out or the server has
    // ended without its line.
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string text = ReadAll(log);
        const auto at = text.find(listening);
        // The whole number is there once the word after it has begun.
        if (at != std::string::npos && text.find(' ', at + listening.size()) != std::string::npos)
            return std::stoi(text.substr(at + listening.size()));
        if (!server.running()) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

PuzzleServerProcess::PuzzleServerProcess(const std::filesystem::path& dir) : log_(dir / "puzzle-server.log") {
    process_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{PUZZLE_SERVER_BINARY, "--port", "0", "--db", "sqlite:" + (dir / "lb.db").string(),
                                 "--content", PUZZLE_SERVER_CONTENT_DIR, "--geo-key", GeoKey, "--rate-limit", "0",
                                 "--threads", "8", "--log-level", "info"},
        log_.string());
    // A server that does not come up leaves port_ at 0; nothing is thrown for it here.
    port_ = ListeningPort(*process_, log_);
}

std::string PuzzleServerProcess::log() const { return ReadAll(log_); }

std::string PuzzleServerProcess::get(const std::string& pathAndQuery) const {
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(5);
    auto answer = client.Get(pathAndQuery.c_str());
    // A failed connection, a status other than 200 and an empty body all come back as "", so
    // callers can take only a non-empty text for success.
    return answer && answer->status == 200 ? answer->body : "";
}

// The key goes into the query as it stands, so it must hold only characters that need no escaping.
bool PuzzleServerProcess::seedResult(int game, const std::string& key, int value1, int value2) const {
    return !get("/kvrt/save.php?plat_id=1&chnl_id=10002&game_id=" + std::to_string(game) +
                "&city=&province=&key=" + key + "&value1=" + std::to_string(value1) +
                "&value2=" + std::to_string(value2))
                .empty();
}

bool PuzzleServerProcess::seedResults(int game, const std::vector<Result>& results) const {
    // Stops at the first failure; the results sent before it are not taken back.
    for (const Result& r : results)
        if (!seedResult(game, r.key, r.value1, r.value2)) return false;
    return true;
}

std::string PuzzleServerProcess::rankOf(int game, const std::string& key) const {
    // Names the same plat_id and chnl_id as seedResult, with city and province left empty in both.
    return get("/kvrt/rank.php?plat_id=1&chnl_id=10002&game_id=" + std::to_string(game) + "&city=&province=&key=" + key);
}

}  // namespace testing_support
