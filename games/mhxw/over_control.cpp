/*
 * Ends a round on the result panel. ShowOverPanel fills in the texts and takes the time from the
 * play timer before clearing it; a contest then goes on to the stored records and the leaderboard.
 * The ranking line holds a default text until the callback of a successful submission replaces it.
 */
#include "games/mhxw/over_control.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "games/mhxw/mhxw_config.h"
#include "games/mhxw/mhxw_identity.h"
#include "shell/core/game_data.h"
#include "shell/data/data_save.h"
#include "shell/rank/rank_control.h"
#include "shell/timer/time_manager.h"

namespace mhxw {

std::string OverControl::ContestTitle(int n) {
    return std::to_string(n) + "*" + std::to_string(n) + " 格子 盲推";
}

// Integer division gives 4 → 1, 6 → 2 and 8 → 3; an odd n would share the level of the even size
// below it.
int OverControl::SizeLevel(int n) { return n / 2 - 1; }

namespace detail_over {

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

}  // namespace detail_over

using namespace detail_over;

void OverControl::ShowOverPanel() {
    gameObject().setActive(true);
    const bool contest = GameConfig::nMS == GameConfig::ms::比赛;
    const int n = GameConfig::gzNumer;
    if (contest) {
        setText(titlTxt, ContestTitle(n));
        setText(phTxt, phDefault);  // not the practice line of an earlier result
    } else {
        setText(titlTxt, "测试间");
        setText(phTxt, "盲推才会计入排行");
    }

    const int game = static_cast<int>(GameData::dicGame);
    TimeManager* timer = TimeManager::nInstace.get();
    const int nTime = timer ? timer->GetTimer(game) : 0;
    setText(timeTxt, TimeManager::TImeConversion(nTime));
    // Only after the reading above: from here on the timer holds 0, in practice as well.
    if (timer) {
        timer->StopTime();
        timer->SetTimer(game, 0);
    }
    if (!contest) return;

    const std::string id = kGame.bestTimeId;
    const int level = SizeLevel(n);
    DataSave::SetMaxLeve(kGame.maxLevelId, level);
    const int best = DataSave::SetBestTime(id, level, nTime);  // the best including this contest
    // A best under 3 seconds goes out as (0, 0); a best of 45 on the 6 × 6 board goes out as (6,
    // 45).
    const bool usable = best >= 3;
    const int value1 = usable ? n : 0, value2 = usable ? best : 0;
    RankControl* rank = RankControl::Instance.get();
    if (!rank) {
        engine::log().warn("摸黑校位: no leaderboard client; the result ({}, {}) is not submitted", value1, value2);
        return;
    }
    // The callback looks the panel up through a Ref, as the panel may be gone when the answer
    // comes.
    engine::Ref<OverControl> self(*this);
    rank->Save(kGame.number(), value1, value2, [self](bool ok, const RankData& data) {
        OverControl* over = self.get();
        if (ok && over) setText(over->phTxt, data.ShowTxt());
    });
}

}  // namespace mhxw
