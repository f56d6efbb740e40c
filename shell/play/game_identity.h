#pragma once
// GameIdentity: everything that names one game, in one place: its number
// (scene and leaderboard id), the id texts its progress keys are built from
// (some games key their highest level by number and their best times by
// name; the two give different keys), and the resource path its level files
// live under. A game declares one constant and passes it to the play kit.
#include "shell/core/game_data.h"

#include <string>

namespace play {

struct GameIdentity {
    GameData::GameName game;     // the game's number: its scene and leaderboard id
    const char* maxLevelId;      // DataSave id text of the highest level ("6" → MaxLeve6)
    const char* bestTimeId;      // DataSave id text of the best times ("黑白迭代" → BestScore_黑白迭代_n)
    const char* levelPrefix;     // a level's resource path is this + its number ("Gamehbdd/Map")

    int number() const { return static_cast<int>(game); }
    // The game's name, the text analytics pages and labels use.
    std::string name() const { return ToString(game); }
    // The analytics label of a level start: name + "_" + level ("黑白迭代_12").
    std::string levelLabel(int level) const { return name() + "_" + std::to_string(level); }
    // The resource path of level n ("Gamehbdd/Map12").
    std::string levelPath(int level) const { return levelPrefix + std::to_string(level); }
};

}  // namespace play
