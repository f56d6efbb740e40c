// A player's visit from the hub: page two's 黑白无双 button opens level 1,
// its one tap passes it, next opens level 2, and home is the hub again.
#include "games/hbws/game_control.h"
#include "shell/core/game_data.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

namespace hbws_hub_flow_test {

TEST(HbwsHubFlowTest, FromTheHubThroughALevelAndBack) {
    testing_support::TestApp app([](ProgramOptions& o) { o.server = o.geo = "http://127.0.0.1:9"; });
    app.frames(2);
    ASSERT_TRUE(app.tap("Canvas/HubPanel/fyPanel/NextBtn"));
    ASSERT_TRUE(app.tap("Canvas/HubPanel/Page2/HBWS"));
    app.frames(4);
    ASSERT_EQ(app.world().sceneIndex(), 7);
    EXPECT_EQ(GameData::dicGame, GameData::GameName::黑白无双);
    EXPECT_EQ(app.text("Canvas/StagePanel/TitleBar/Title"), "关卡: 1");

    ASSERT_TRUE(app.tap("Canvas/StagePanel/ClickArea/Panel/Map/HItem/1_0_1"));  // level 1's one step
    ASSERT_TRUE(app.active("Canvas/GameOver"));
    ASSERT_TRUE(app.tap("Canvas/GameOver/NextBtn"));
    app.frames(3);
    EXPECT_EQ(app.text("Canvas/StagePanel/TitleBar/Title"), "关卡: 2");
    EXPECT_EQ(hbws::GameControl::nInstace->NowLevel, 2);

    ASSERT_TRUE(app.tap("Canvas/StagePanel/TitleBar/HomeBtn"));
    app.frames(2);
    EXPECT_EQ(app.world().sceneIndex(), 0);
    EXPECT_TRUE(app.active("Canvas/HubPanel"));
}

}  // namespace hbws_hub_flow_test
