#include "games/nwbt/nwbt_game.h"

#include "games/nwbt/nwbt_data.h"
#include "games/nwbt/nwbt_scene.h"

// Every launch from the hub starts at the mode choice.
GameEntry NwbtGame() { return {GameData::GameName::女娲补天, BuildNwbtScene, NWBT::NWBTData::InitData}; }
