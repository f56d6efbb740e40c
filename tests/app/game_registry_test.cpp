// The game registry: the hub and each of the nine games have one entry, a
// launch from the hub opens the game's own scene, and a game's launch reset
// runs on its launches only, once the game id is set.
#include "app/game_registry.h"
#include "games/mhxw/mhxw_config.h"
#include "games/nwbt/nwbt_data.h"
#include "shell/hub/hub_scene.h"
#include "shell/hub/scene_load.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using G = GameData::GameName;
using testing_support::TestApp;

TEST(GameRegistry, HubAndEveryGameHaveExactlyOneEntryWithABuilder) {
    std::map<int, int> entries;
    for (const GameEntry& entry : GameRegistry()) {
        ++entries[static_cast<int>(entry.game)];
        EXPECT_TRUE(entry.buildScene) << ToString(entry.game) << " has no scene builder";
    }
    for (int n = 0; n <= 9; ++n) EXPECT_EQ(entries[n], 1) << "entries for scene " << n;
    EXPECT_EQ(entries.size(), 10u) << "only the hub and games 1-9 have scenes";
}

class GameRegistryLaunch : public ::testing::Test {
protected:
    void launch(G game) {
        SceneLoad::Launch(app.world(), game);
        app.frames(2);
    }
    void home() {
        SceneLoad::ReturnToHub(app.world());
        app.frames(2);
    }
    TestApp app;
};

// Each game's launch builds its own scene: the placeholder titled with the
// game's name until the game lands, the game's own objects after.
TEST_F(GameRegistryLaunch, EachLaunchOpensThatGamesScene) {
    struct Case {
        G game;
        const char* ownObject;  // null: the placeholder scene
    };
    const Case cases[] = {
        {G::女娲补天, "CubeView/CubeForm"}, {G::数值华容道, "Canvas/BtnsPanel"}, {G::异行谜盘, "Canvas/StagePanel/MapPanel"},
        {G::摸黑校位, "Canvas/mapParent"}, {G::旋转拼图, "Canvas/StagePanel/Map8Panel"}, {G::黑白迭代, "Canvas/Game"},
        {G::黑白无双, "Canvas/StagePanel/LayerColumn"}, {G::数字连线, "Canvas/ChosePanel/MapPanel/GridPanel"},   {G::方块迷途, "SceneContext"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.game));
        launch(c.game);
        EXPECT_EQ(app.world().sceneIndex(), static_cast<int>(c.game));
        EXPECT_EQ(GameData::dicGame, c.game);
        if (c.ownObject) EXPECT_NE(app.world().find(c.ownObject), nullptr) << c.ownObject;
        else EXPECT_EQ(app.text("Canvas/TitleBar/Title"), ToString(c.game));
        home();
        EXPECT_EQ(app.world().sceneIndex(), 0);
    }
}

TEST_F(GameRegistryLaunch, LaunchResetsRunOnTheirOwnGamesLaunchOnly) {
    app.frames(1);
    NWBT::NWBTData::nPattern = NWBT::NWBTData::Pattern::困难;
    mhxw::GameConfig::nMS = mhxw::GameConfig::ms::比赛;

    launch(G::数值华容道);
    EXPECT_EQ(NWBT::NWBTData::nPattern, NWBT::NWBTData::Pattern::困难);
    EXPECT_EQ(mhxw::GameConfig::nMS, mhxw::GameConfig::ms::比赛);
    home();

    launch(G::女娲补天);
    EXPECT_EQ(NWBT::NWBTData::nPattern, NWBT::NWBTData::Pattern::未赋值);
    EXPECT_EQ(mhxw::GameConfig::nMS, mhxw::GameConfig::ms::比赛);
    home();

    launch(G::摸黑校位);
    EXPECT_EQ(mhxw::GameConfig::nMS, mhxw::GameConfig::ms::未选择);
    home();

    NWBT::NWBTData::nPattern = NWBT::NWBTData::Pattern::挑战;
    launch(G::女娲补天);  // every launch, not only the first
    EXPECT_EQ(NWBT::NWBTData::nPattern, NWBT::NWBTData::Pattern::未赋值);
}

// What the test's own reset saw when it ran.
struct SeenByReset {
    int runs = 0;
    G game = G::主页面;
    int launchReports = -1;
};
SeenByReset seen;
TestApp* appOfReset = nullptr;

int launchReportsOf(const TestApp& app, G game) {
    int n = 0;
    for (const auto& line : app.analytics())
        n += line.value("id", "") == "GameScen" && line.value("label", "") == ToString(game);
    return n;
}

// A game's reset already sees its own game id; the launch is reported after it.
TEST_F(GameRegistryLaunch, AResetRunsAfterTheGameIdIsSetAndBeforeTheReport) {
    app.frames(1);
    appOfReset = &app;
    const LaunchReset reset = [] {
        ++seen.runs;
        seen.game = GameData::dicGame;
        seen.launchReports = launchReportsOf(*appOfReset, G::旋转拼图);
    };
    InstallGame(app.world(), {G::旋转拼图, [](engine::World& world) { BuildMainCamera(world); }, reset});
    SceneLoad::Launch(app.world(), G::旋转拼图);
    for (const GameEntry& entry : GameRegistry())  // the registry's entry again
        if (entry.game == G::旋转拼图) InstallGame(app.world(), entry);
    appOfReset = nullptr;

    EXPECT_EQ(seen.runs, 1);
    EXPECT_EQ(seen.game, G::旋转拼图);
    EXPECT_EQ(seen.launchReports, 0);
    EXPECT_EQ(launchReportsOf(app, G::旋转拼图), 1);
    EXPECT_EQ(LaunchResetOf(G::旋转拼图), nullptr);
}

}  // namespace
