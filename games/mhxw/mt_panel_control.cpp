#include "games/mhxw/mt_panel_control.h"

#include "ads/ads_control.h"
#include "engine/core/log.h"
#include "games/mhxw/game_controy.h"
#include "games/mhxw/map_controy.h"
#include "games/mhxw/mhxw_config.h"
#include "shell/core/game_data.h"
#include "shell/feedback/not_panel_anima.h"
#include "shell/play/time_penalty.h"
#include "shell/timer/time_manager.h"

namespace mhxw {

namespace detail_blind {

// The board a submit or peek is about: the current one, unless there is none or it was passed.
MapControy* liveBoard() {
    MapControy* map = MapControy::nInstace.get();
    return map && !map->isOver ? map : nullptr;
}

engine::Text* timeLabel() {
    GameControy* game = GameControy::nInstace.get();
    return game ? game->timeTxt.get() : nullptr;
}

}  // namespace detail_blind

using namespace detail_blind;

std::string MTPanelControl::WrongText() { return play::PenaltyText(GameConfig::punishTime, "答案错误,罚时:"); }
std::string MTPanelControl::PeekText() { return play::PenaltyText(GameConfig::punishTime, "查看罚时:"); }

void MTPanelControl::awake() { ShowMpckImgPanel(); }

void MTPanelControl::ShowMpckImgPanel() {
    if (engine::GameObject* blind = yxPanel.get()) blind->setActive(false);
    if (engine::GameObject* open = mpckImgPanel.get()) open->setActive(true);
}

void MTPanelControl::ShowYxPanel() {
    if (engine::GameObject* open = mpckImgPanel.get()) open->setActive(false);
    if (engine::GameObject* blind = yxPanel.get()) blind->setActive(true);
}

void MTPanelControl::StarGameClick() {
    ShowYxPanel();
    if (MapControy* map = liveBoard()) map->ShowMTColor(true);
}

void MTPanelControl::TJClick() { OnStillBoard(&MTPanelControl::Submit); }

void MTPanelControl::CKClick() { OnStillBoard(&MTPanelControl::Peek); }

void MTPanelControl::OnStillBoard(void (MTPanelControl::*action)()) {
    MapControy* map = liveBoard();
    if (!map) return;
    engine::Ref<MTPanelControl> self(*this);
    map->WhenStill([self, action] {
        if (MTPanelControl* panel = self.get()) (panel->*action)();
    });
}

void MTPanelControl::Submit() {
    MapControy* map = liveBoard();
    if (!map) return;
    AdsControl* ads = AdsControl::Instance.get();
    if (map->IsPass()) {
        if (GameControy* game = GameControy::nInstace.get()) game->GamePass();
        if (ads) ads->ShowInsert(nullptr);
        return;
    }
    // The toast comes when the advert is over, shown or not; the time goes up at once.
    TimeManager* timer = TimeManager::nInstace.get();
    if (ads) ShowWrongAdvert(*ads, *map, timer);
    else NotPanelAnima::Show(WrongText());
    if (!timer) {
        engine::log().warn("摸黑校位: a wrong submission with no play timer: no penalty");
        return;
    }
    const int game = static_cast<int>(GameData::dicGame);
    const int now = timer->GetTimer(game) + GameConfig::punishTime;
    timer->SetTimer(game, now);
    if (engine::Text* shown = timeLabel()) shown->text = TimeManager::TImeConversion(now);
}

// The advert covers the board, so the contest clock waits for it (as it does
// while any other app covers the game) and runs on when the advert is over,
// if this board is still being played.
void MTPanelControl::ShowWrongAdvert(AdsControl& ads, MapControy& map, TimeManager* timer) {
    const bool counting = timer && timer->isStar;
    if (counting) timer->StopTime();
    engine::Ref<MapControy> board(map);
    engine::Ref<TimeManager> clock(timer);
    ads.ShowInsert([board, clock, counting](const std::string&, AdvertType) {
        NotPanelAnima::Show(WrongText());
        MapControy* still = board.get();
        TimeManager* t = clock.get();
        if (counting && t && still && still == MapControy::nInstace.get() && !still->isOver)
            t->StarTime(timeLabel());
    });
}

void MTPanelControl::Peek() {
    MapControy* map = liveBoard();
    if (!map) return;
    ShowMpckImgPanel();
    map->ShowMTColor(false);
    play::AddTimePenalty(GameConfig::punishTime, timeLabel(), "查看罚时:");
}

}  // namespace mhxw
