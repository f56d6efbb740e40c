// The time a player spends in 方块迷途 is reported to analytics as its own
// page, as for every other game: page begin when the scene comes up from the
// hub, page end when the player goes back.
#include "tests/support/hub_checks.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace slidebox_page_timing_test {

using testing_support::TestApp;

// The page reports, in order, as (page_begin or page_end, page).
std::vector<std::pair<std::string, std::string>> PageReports(const TestApp& app) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& line : app.analytics()) {
        const std::string type = line.value("type", "");
        if (type == "page_begin" || type == "page_end") out.emplace_back(type, line.value("page", ""));
    }
    return out;
}

TEST(SlideboxPageTiming, AVisitFromTheHubIsReportedAsTheGamesPage) {
    TestApp app;
    app.frames(1);
    ASSERT_TRUE(app.tap("Canvas/HubPanel/fyPanel/UpBtn"));  // page 1 wraps to page 3
    ASSERT_TRUE(app.tap("Canvas/HubPanel/Page3/FKMT"));
    app.frames(3);
    ASSERT_EQ(app.world().sceneIndex(), 9);
    ASSERT_TRUE(testing_support::EscapeLeavesForTheHub(app));
    app.frames(1);

    const std::vector<std::pair<std::string, std::string>> expected{{"page_begin", "主页面"},
                                                                    {"page_end", "主页面"},
                                                                    {"page_begin", "方块迷途"},
                                                                    {"page_end", "方块迷途"},
                                                                    {"page_begin", "主页面"}};
    EXPECT_EQ(PageReports(app), expected);
}

}  // namespace slidebox_page_timing_test
