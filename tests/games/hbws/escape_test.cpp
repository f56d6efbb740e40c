// Escape in 黑白无双 leaves for the hub as the home button does.
#include "tests/games/hbws/support/hbws_stage.h"
#include "tests/support/hub_checks.h"

#include <gtest/gtest.h>

namespace hbws_escape_test {

TEST(HbwsEscapeTest, EscapeReturnsToTheHub) {
    hbws_test::HbwsStage stage;
    auto& app = stage.app();
    ASSERT_EQ(app.world().sceneIndex(), 7);
    EXPECT_TRUE(testing_support::EscapeLeavesForTheHub(app));
}

}  // namespace hbws_escape_test
