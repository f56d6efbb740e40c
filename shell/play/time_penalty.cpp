/*
 * Adds penalty seconds to the current game's play time and tells the player. The sum is stored
 * first, and the optional text then shows that same sum.
 */
#include "shell/play/time_penalty.h"

#include "engine/core/log.h"
#include "shell/core/game_data.h"
#include "shell/feedback/not_panel_anima.h"
#include "shell/timer/time_manager.h"

namespace play {

std::string PenaltyText(int seconds, std::string_view prefix) {
    return std::string(prefix).append(std::to_string(seconds)).append("秒");
}

int AddTimePenalty(int seconds, engine::Text* shown, std::string_view prefix) {
    TimeManager* timer = TimeManager::nInstace.get();
    if (!timer) {
        engine::log().warn("a time penalty of {} s with no play timer: nothing added", seconds);
        return 0;
    }
    // One key serves both the read and the write: 100 s stored and a penalty of 20 give 120.
    const int game = static_cast<int>(GameData::dicGame);
    const int now = timer->GetTimer(game) + seconds;
    timer->SetTimer(game, now);
    if (shown) shown->text = TimeManager::TImeConversion(now);
    NotPanelAnima::Show(PenaltyText(seconds, prefix));
    return now;
}

}  // namespace play
