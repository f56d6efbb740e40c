/*
 * Each wait hands TestApp::waitForServer a condition that reads the world's request count or
 * RankControl's rank afresh, and returns its verdict.
 */
#include "tests/support/leaderboard_waits.h"

#include "engine/net/http.h"

namespace testing_support {

bool WaitForStartupQueries(TestApp& app, int game) {
    return app.waitForServer([&] {
        // A rank of 0 counts as an answer too.
        return engine::Http::of(app.world()).inFlight() == 0 && RankControl::Instance->Get(game).country_rank >= 0;
    });
}

bool WaitForCountryRank(TestApp& app, int game, int rank) {
    return app.waitForServer([&] { return RankControl::Instance->Get(game).country_rank == rank; });
}

bool WaitForRequests(TestApp& app) {
    return app.waitForServer([&] { return engine::Http::of(app.world()).inFlight() == 0; });
}

}  // namespace testing_support
