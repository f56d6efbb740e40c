/*
 * Pairs the game's registry name with the function that builds its scene.
 */
#include "games/hbdd/hbdd_game.h"

#include "games/hbdd/hbdd_scene.h"

GameEntry HbddGame() { return {GameData::GameName::黑白迭代, BuildHbddScene}; }
