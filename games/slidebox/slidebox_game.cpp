#include "games/slidebox/slidebox_game.h"

#include "games/slidebox/scene/slidebox_scene.h"

GameEntry SlideboxGame() { return {GameData::GameName::方块迷途, slidebox::BuildSlideboxScene}; }
