#include "shell/hub/game_entry.h"

#include <map>

namespace {

// Process-wide, as the game id is: every launch of a game runs the same reset.
std::map<GameData::GameName, LaunchReset>& installedLaunchResets() {
    static std::map<GameData::GameName, LaunchReset> resets;
    return resets;
}

}  // namespace

void InstallGame(engine::World& world, const GameEntry& entry) {
    world.registerScene(static_cast<int>(entry.game), entry.buildScene);
    if (entry.launchReset) installedLaunchResets()[entry.game] = entry.launchReset;
    else installedLaunchResets().erase(entry.game);
}

LaunchReset LaunchResetOf(GameData::GameName game) {
    auto& resets = installedLaunchResets();
    auto it = resets.find(game);
    return it == resets.end() ? nullptr : it->second;
}
