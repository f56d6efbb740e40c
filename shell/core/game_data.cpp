/*
 * Holds the current game and turns game values into text and numbers into game values.
 */
#include "shell/core/game_data.h"

GameData::GameName GameData::dicGame = GameData::GameName::主页面;

std::string ToString(GameData::GameName game) {
    using G = GameData::GameName;
    switch (game) {
    case G::主页面: return "主页面";
    case G::女娲补天: return "女娲补天";
    case G::数值华容道: return "数值华容道";
    case G::异行谜盘: return "异行谜盘";
    case G::摸黑校位: return "摸黑校位";
    case G::旋转拼图: return "旋转拼图";
    case G::黑白迭代: return "黑白迭代";
    case G::黑白无双: return "黑白无双";
    case G::数字连线: return "数字连线";
    case G::方块迷途: return "方块迷途";
    case G::更多游戏: return "更多游戏";
    }
    return std::to_string(static_cast<int>(game));
}

// The cast checks nothing: 42 becomes an unnamed value, which ToString then writes as "42".
GameData::GameName GameNameFromNumber(int number) { return static_cast<GameData::GameName>(number); }
