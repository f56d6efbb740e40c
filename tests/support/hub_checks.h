#pragma once
// After Escape or a game's home button: the hub is back, for the shell and
// on screen, rather than the program ended.
#include "shell/core/game_data.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

namespace testing_support {

inline ::testing::AssertionResult BackInTheHub(TestApp& app) {
    if (app.world().sceneIndex() != 0)
        return ::testing::AssertionFailure() << "in scene " << app.world().sceneIndex() << ", not the hub's 0";
    if (GameData::dicGame != GameData::GameName::主页面)
        return ::testing::AssertionFailure() << "the shell's game is not 主页面";
    if (!app.active("Canvas/HubPanel")) return ::testing::AssertionFailure() << "the hub panel does not show";
    return ::testing::AssertionSuccess();
}

// Escape pressed in a game, and the two frames the scene change takes.
inline ::testing::AssertionResult EscapeLeavesForTheHub(TestApp& app) {
    app.pressKey("Escape");
    app.frames(2);
    return BackInTheHub(app);
}

}  // namespace testing_support
