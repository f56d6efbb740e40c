/*
 * Reads the typed text, turns it into a level number and hands that to GameControl, logging a
 * warning and loading nothing when the text does not parse.
 */
#include "games/hbws/test.h"

#include "engine/core/log.h"
#include "games/hbws/game_control.h"
#include "shell/play/level_files.h"

namespace hbws {

void test::loadClick() {
    const std::string typed = levelNumber ? levelNumber->text() : std::string();
    const auto level = play::ParseLevelNumber(typed);
    if (!level) {
        engine::log().warn("黑白无双: \"{}\" is not a level number", typed);
        return;
    }
    if (GameControl* game = GameControl::nInstace.get()) game->LoadLevel(*level);
}

}  // namespace hbws
