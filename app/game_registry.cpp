/*
 * Builds the scene table from the hub and each game's own entry, and hands out that one table by
 * reference.
 */
#include "app/game_registry.h"

#include "games/hbdd/hbdd_game.h"
#include "games/hbws/hbws_game.h"
#include "games/mhxw/mhxw_game.h"
#include "games/nwbt/nwbt_game.h"
#include "games/slidebox/slidebox_game.h"
#include "games/szhrd/szhrd_game.h"
#include "games/szlx/szlx_game.h"
#include "games/xzpt/xzpt_game.h"
#include "games/yxmp/yxmp_game.h"
#include "shell/hub/hub_scene.h"

const std::vector<GameEntry>& GameRegistry() {
    using G = GameData::GameName;
    // Built on the first call and kept until exit, so later calls return the same vector.
    static const std::vector<GameEntry> games{
        {G::主页面, BuildHubScene},
        NwbtGame(),
        SzhrdGame(),
        YxmpGame(),
        MhxwGame(),
        XzptGame(),
        HbddGame(),
        HbwsGame(),
        SzlxGame(),
        SlideboxGame(),
    };
    return games;
}
