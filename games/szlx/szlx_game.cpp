/*
 * Ties the game's registry name to the builder of its scene.
 */
#include "games/szlx/szlx_game.h"

#include "games/szlx/szlx_scene.h"

GameEntry SzlxGame() { return {GameData::GameName::数字连线, BuildSzlxScene}; }
