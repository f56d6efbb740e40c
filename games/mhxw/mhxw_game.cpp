#include "games/mhxw/mhxw_game.h"

#include "games/mhxw/mhxw_config.h"
#include "games/mhxw/mhxw_scene.h"

// Every launch from the hub opens on the mode menu.
GameEntry MhxwGame() { return {GameData::GameName::摸黑校位, BuildMhxwScene, mhxw::GameConfig::InitConfig}; }
