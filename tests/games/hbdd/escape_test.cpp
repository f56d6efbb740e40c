// Escape in 黑白迭代 leaves for the hub as the home button does.
#include "tests/games/hbdd/support/hbdd_stage.h"
#include "tests/support/hub_checks.h"

#include <gtest/gtest.h>

namespace hbdd_escape_test {

TEST(HbddEscapeTest, EscapeReturnsToTheHub) {
    hbdd_test::HbddStage stage;
    auto& app = stage.app();
    ASSERT_EQ(app.world().sceneIndex(), 6);
    EXPECT_TRUE(testing_support::EscapeLeavesForTheHub(app));
}

}  // namespace hbdd_escape_test
