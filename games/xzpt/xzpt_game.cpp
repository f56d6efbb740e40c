/*
 * Pairs the game's registry name with the function that builds its scene.
 */
#include "games/xzpt/xzpt_game.h"

#include "games/xzpt/xzpt_scene.h"

GameEntry XzptGame() { return {GameData::GameName::旋转拼图, BuildXzptScene}; }
