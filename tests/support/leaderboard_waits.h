#pragma once
// Waits on the leaderboard as a game's submission tests need them, with a
// real server on loopback answering on its own time, and the check that a
// submitted result ranks where it should.
#include "platform/device_id.h"
#include "shell/rank/rank_control.h"
#include "tests/support/servers/puzzle_server_process.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Steps until the start-up requests have ended and game `game`'s rank has
// come (−1 before it does), so that a rank query sent later follows the
// result's submission; whether they did.
bool WaitForStartupQueries(TestApp& app, int game);
// Steps until the hub holds `rank` as game `game`'s country rank; whether it came.
bool WaitForCountryRank(TestApp& app, int game, int rank);
// Steps until no request is in flight; whether none is.
bool WaitForRequests(TestApp& app);

// The device's result in game `game` ranks `rank` in the country: on the hub
// once its rank query has answered (waited for), and in the server's own answer.
inline ::testing::AssertionResult DeviceRanked(TestApp& app, const PuzzleServerProcess& server, int game, int rank) {
    WaitForCountryRank(app, game, rank);
    if (const int shown = RankControl::Instance->Get(game).country_rank; shown != rank)
        return ::testing::AssertionFailure() << "the hub has rank " << shown << ", not " << rank;
    const std::string held = server.rankOf(game, platform::DeviceId::Get());
    if (held.find("\"country\":" + std::to_string(rank)) == std::string::npos)
        return ::testing::AssertionFailure() << "the server answers " << held;
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
