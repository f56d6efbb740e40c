#include "games/hbdd/stage_panel.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "games/hbdd/game_control.h"
#include "games/hbdd/level_control.h"
#include "shell/data/data_save.h"
#include "shell/hub/scene_load.h"
#include "shell/rank/rank_control.h"

#include <cstdint>
#include <limits>

namespace hbdd {

engine::Ref<StagePanel> StagePanel::nInstace;

void StagePanel::awake() { nInstace.reset(this); }

void StagePanel::update() {
    auto* events = world().system<engine::EventSystem>();
    if (events && events->keyPressed("Escape")) HomeClick();
}

void StagePanel::InitUI(int dicLeve) {
    if (engine::Text* title = nText.get())
        title->text = std::string("第 ").append(std::to_string(dicLeve)).append(" 关");
}

void StagePanel::LevelClick() {
    GameControl* game = GameControl::nInstace.get();
    LevelControl* chooser = game ? game->nLevelControl.get() : LevelControl::nLevelControl.get();
    if (!chooser) return;
    chooser->gameObject().setActive(true);
    chooser->InitLevelBtn(GameControl::kGameNumber);
}

int StagePanel::BestTimeTotal(int m) {
    std::int64_t total = 0;
    for (int l = 1; l <= m; ++l) total += DataSave::GetBestTime(GameControl::kBestTimeId, l);
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

void StagePanel::HomeClick() {
    if (leaving_) return;
    leaving_ = true;
    const int m = DataSave::GetMaxLeve(GameControl::kMaxLeveId);
    const int total = BestTimeTotal(m);
    if (RankControl* rank = RankControl::Instance.get()) rank->Save(GameControl::kGameNumber, m, total);
    else engine::log().warn("黑白迭代: no leaderboard client; the result ({}, {}) is not submitted", m, total);
    SceneLoad::ReturnToHub(world());
}

}  // namespace hbdd
