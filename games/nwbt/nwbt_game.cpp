#include "games/nwbt/nwbt_game.h"

#include "games/nwbt/nwbt_data.h"

// The scene has not landed yet; every launch starts the game's play pattern afresh.
GameEntry NwbtGame() { return PlaceholderGame(GameData::GameName::女娲补天, NWBT::NWBTData::InitData); }
