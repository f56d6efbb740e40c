#pragma once
// Helpers of the leaderboard flow tests: stepping the program until the
// network has answered, and filling the real server's leaderboard.
#include "tests/support/test_app.h"

#include <functional>
#include <string>
#include <vector>

namespace rank_test {

// Steps frames (with a little real time between them, for the network)
// until `done` holds or `seconds` of real time have passed.
bool RunUntil(testing_support::TestApp& app, const std::function<bool()>& done, double seconds = 10);

struct Submission {
    std::string key;
    int game;
    std::string city, province;
    int value1, value2;
};

// Sends each submission to the server's save.php (several at a time); true
// when every one was answered 200.
bool Submit(int port, const std::vector<Submission>& submissions);

// `count` other players better than the result (value1 10, value2 100) the
// tests give the player.
std::vector<Submission> BetterPlayers(int game, const std::string& province, const std::string& city, int count,
                                      const std::string& tag);

// The hub's rank line of a game card, e.g. "NWBT".
std::string RankLinePath(const std::string& card);

}  // namespace rank_test
