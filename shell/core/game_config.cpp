/*
 * Parses local dates and keeps the server address in a function-local static, constructed on first
 * use whatever the order of static initialisation.
 */
#include "shell/core/game_config.h"

#include "shell/core/server_url.h"

#include <ctime>

std::chrono::system_clock::time_point ParseLocalDate(const std::string& text) {
    if (text.size() != 8) return {};
    for (char c : text)
        if (c < '0' || c > '9') return {};
    std::tm tm{};
    // Years count from 1900 and months from 0: "20200611" gives 120, 5 and 11.
    tm.tm_year = std::stoi(text.substr(0, 4)) - 1900;
    tm.tm_mon = std::stoi(text.substr(4, 2)) - 1;
    tm.tm_mday = std::stoi(text.substr(6, 2));
    // Lets mktime decide whether daylight saving time applies.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

const std::chrono::system_clock::time_point GameConfig::tsTime = ParseLocalDate("20200611");

namespace {
ServerUrl& gameServer() {
    static ServerUrl url;
    return url;
}
}  // namespace

const std::string& GameConfig::Server() { return gameServer().get(); }
void GameConfig::SetServer(std::string url) { gameServer().set(std::move(url)); }
