/*
 * Passes a chosen mode to GameControl and fills each mode's line from the times held by
 * GameStorer.
 */
#include "games/xzpt/level_control.h"

#include "games/xzpt/game_control.h"
#include "games/xzpt/game_storer.h"

namespace XZPT {

void LevelControl::Play(GameMode mode) {
    if (GameControl* game = GameControl::Instance.get()) game->PlayChose(mode);
}

void LevelControl::Refresh() {
    const GameStorer* store = GameStorer::Instance.get();
    for (auto& [mode, line] : bestTexts) {
        engine::Text* text = line.get();
        if (!text) continue;
        // Written first, so a mode without a record, or a missing store, still gets a readable
        // line.
        text->text = "未完成";
        if (!store) continue;
        if (const auto best = store->levels.find(mode); best != store->levels.end())
            text->text = "最佳 " + std::to_string(best->second) + "秒";
    }
}

}  // namespace XZPT
