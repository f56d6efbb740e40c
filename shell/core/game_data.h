#pragma once
// The registry of games and the game being played.
#include <cstdint>
#include <string>

struct GameData {
    enum class GameName : std::int32_t {
        主页面 = 0,
        女娲补天 = 1,
        数值华容道 = 2,
        异行谜盘 = 3,
        摸黑校位 = 4,
        旋转拼图 = 5,
        黑白迭代 = 6,
        黑白无双 = 7,
        数字连线 = 8,
        方块迷途 = 9,
        更多游戏 = 100,
    };

    // The game now being played; 主页面 on the hub.
    static GameName dicGame;
};

// The text form of a game: exactly its Chinese name (analytics labels and
// settings keys are built from it). Unknown values give their number.
std::string ToString(GameData::GameName game);
GameData::GameName GameNameFromNumber(int number);
