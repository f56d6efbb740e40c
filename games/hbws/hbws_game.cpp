/*
 * Pairs the game's name with the function that builds its scene.
 */
#include "games/hbws/hbws_game.h"

#include "games/hbws/hbws_scene.h"

GameEntry HbwsGame() { return {GameData::GameName::黑白无双, BuildHbwsScene}; }
