#include "games/mhxw/mhxw_game.h"

#include "games/mhxw/mhxw_config.h"

// The scene has not landed yet; every launch leaves the mode unchosen.
GameEntry MhxwGame() { return PlaceholderGame(GameData::GameName::摸黑校位, mhxw::GameConfig::InitConfig); }
