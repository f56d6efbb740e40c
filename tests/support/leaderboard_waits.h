#pragma once
// Waits on the leaderboard as a game's submission tests need them, with a
// real server on loopback answering on its own time.
#include "tests/support/test_app.h"

namespace testing_support {

// Steps until the start-up requests have ended and game `game`'s rank has
// come (−1 before it does), so that a rank query sent later follows the
// result's submission; whether they did.
bool WaitForStartupQueries(TestApp& app, int game);
// Steps until the hub holds `rank` as game `game`'s country rank; whether it came.
bool WaitForCountryRank(TestApp& app, int game, int rank);
// Steps until no request is in flight; whether none is.
bool WaitForRequests(TestApp& app);

}  // namespace testing_support
