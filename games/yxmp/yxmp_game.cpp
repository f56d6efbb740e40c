/*
 * Pairs the game's name with the function that builds its scene.
 */
#include "games/yxmp/yxmp_game.h"

#include "games/yxmp/yxmp_scene.h"

GameEntry YxmpGame() { return {GameData::GameName::异行谜盘, BuildYxmpScene}; }
