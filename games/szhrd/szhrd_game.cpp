/*
 * Pairs the game's name with the function that builds its scene.
 */
#include "games/szhrd/szhrd_game.h"

#include "games/szhrd/szhrd_scene.h"

GameEntry SzhrdGame() { return {GameData::GameName::数值华容道, BuildSzhrdScene}; }
