/*
 * Pairs the game's registry name with the function that builds its scene.
 */
#include "games/slidebox/slidebox_game.h"

#include "games/slidebox/scene/slidebox_scene.h"
#include "games/slidebox/slidebox_identity.h"

GameEntry SlideboxGame() { return {slidebox::kGame.game, slidebox::BuildSlideboxScene}; }
