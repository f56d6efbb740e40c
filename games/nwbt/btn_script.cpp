/*
 * Runs a puzzle from the choice of mode to the verdict. A mode button stores the mode and calls
 * StartGame, which creates the stage, then has the cube and the map set up from it and starts the
 * clock. A submission is judged by the map, and the outcome depends on the mode. Challenge puzzles
 * follow one another through a scene reload, so the mode and the puzzle number are kept in
 * NWBTData and the time in the timer, not in this component.
 */
#include "games/nwbt/btn_script.h"

#include "ads/ads_control.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "games/nwbt/cube_controy.h"
#include "games/nwbt/data_handler.h"
#include "games/nwbt/map_control.h"
#include "games/nwbt/nwbt_data.h"
#include "games/nwbt/nwbt_identity.h"
#include "games/nwbt/opt_control.h"
#include "games/nwbt/ts_panel.h"
#include "games/nwbt/zk_controy.h"
#include "shell/core/game_data.h"
#include "shell/feedback/ts_anima.h"
#include "shell/hub/upper_canvas_controy.h"
#include "shell/play/hub_exit.h"
#include "shell/timer/time_manager.h"

namespace NWBT {

engine::Ref<BtnScript> BtnScript::nInstace;

namespace detail_btn_script {

// The key of the play time in TimeManager; every read and write of the timer here goes through it.
int game() { return static_cast<int>(GameData::dicGame); }

bool challenge() { return NWBTData::nPattern == NWBTData::Pattern::挑战; }

void prompt(const std::string& title, const std::string& body) {
    if (UpperCanvasControy* upper = UpperCanvasControy::nInstace.get()) upper->ShowTsPanel(title, body);
}

// The callback is empty: nothing here waits for the advert, so callers go straight on to their
// panel or penalty.
void interstitial() {
    if (AdsControl* ads = AdsControl::Instance.get()) ads->ShowInsert({});
}

}  // namespace detail_btn_script

void BtnScript::awake() { nInstace.reset(this); }

// The second and third challenge puzzles begin here, after the scene reload.
// Otherwise the hint marker waits hidden for the first puzzle (it is built
// shown so that it publishes itself).
void BtnScript::start() {
    // After a reload nPattern still says 挑战, and that is how the new scene knows it must go on
    // without a mode being chosen.
    if (detail_btn_script::challenge()) StartGame();
    else if (TSAnima* hint = TSAnima::nInstace.get()) hint->CloseAnima();
}

void BtnScript::onDestroy() {
    if (UpperCanvasControy* upper = UpperCanvasControy::nInstace.get()) upper->HidTsPanel();
}

// The mode has to be stored before challenge() is asked, and the challenge data set up before
// StartGame, which reads the puzzle number from it.
void BtnScript::chooseMode(int mode) {
    if (TSPanel* panels = TSPanel::nInstace.get()) panels->ShowStarPanel(false);
    NWBTData::nPattern = static_cast<NWBTData::Pattern>(mode);
    if (detail_btn_script::challenge()) NWBTData::InitTZData();
    StartGame();
}

void BtnScript::SimpleClick() { chooseMode(static_cast<int>(NWBTData::Pattern::简单)); }
void BtnScript::DifficultyClick() { chooseMode(static_cast<int>(NWBTData::Pattern::困难)); }
void BtnScript::ChallengeClick() { chooseMode(static_cast<int>(NWBTData::Pattern::挑战)); }
void BtnScript::PlayGame() { StartGame(); }

void BtnScript::StartGame() {
    DataHandler* data = DataHandler::Instance.get();
    if (!data) return;
    // The stage comes first: InitCupe paints the cube from StageData. InitMap in turn has to run
    // before the hint below looks for the first hole.
    data->CreateStage();
    if (CubeControy* cube = CubeControy::nInstace.get()) cube->InitCupe();
    MapControl* map = MapControl::Instance.get();
    if (map) map->InitMap();
    if (OptControl* opt = OptControl::Instance.get()) opt->HideOpt();

    if (engine::GameObject* play = playButton.get()) play->setActive(!detail_btn_script::challenge());
    TimeManager* timer = TimeManager::nInstace.get();
    engine::GameObject* progress = tzPanel.get();
    if (detail_btn_script::challenge()) {
        engine::GameObject* label = progress ? progress->find("ProgressText/Text") : nullptr;
        if (auto* text = label ? label->getComponent<engine::Text>() : nullptr)
            text->text = std::to_string(NWBTData::dicFieldNumber) + "/" + std::to_string(NWBTData::xyFieldNumber);
        if (progress) progress->setActive(true);
        // Only puzzle 1 clears the clock. Later challenge puzzles carry on from the stored time,
        // penalties included, so the final time covers the whole challenge.
        if (NWBTData::dicFieldNumber == 1 && timer) timer->SetTimer(detail_btn_script::game(), 0);
    } else {
        if (progress) progress->setActive(false);
        if (timer) timer->SetTimer(detail_btn_script::game(), 0);
    }
    // After the reset above, so the label starts at 0 for a fresh run and at the time carried over
    // for a later challenge puzzle.
    if (timer) {
        timer->StarTime(timeTxt.get());
        if (engine::Text* t = timeTxt.get())
            t->text = TimeManager::TImeConversion(timer->GetTimer(detail_btn_script::game()));
    }

    TSAnima* hint = TSAnima::nInstace.get();
    // The first hole in the map's list; without a map or a hole, the hint is left as it is.
    engine::GameObject* first = map && !map->null_cubes.empty() ? map->null_cubes.front().second.get() : nullptr;
    if (hint && first) {
        // The ring just inside the hole it marks, whatever the mode's tile size.
        auto* ring = hint->gameObject().getComponent<engine::RectTransform>();
        auto* tile = first->getComponent<engine::RectTransform>();
        // A tile 100 wide gets a ring 80 wide.
        if (ring && tile) ring->setSize(tile->size() * 0.8f);
        hint->StarAnima(first->position());
    }
}

// Judges in two steps: CheckOver asks whether the holes are filled, CheckOpt whether the answers
// are right. The time is read once at the top, so the panels and the penalty all work from the
// same reading.
void BtnScript::TJClick() {
    using namespace detail_btn_script;
    DataHandler* data = DataHandler::Instance.get();
    MapControl* map = MapControl::Instance.get();
    // Before the first puzzle there are no holes: nothing to submit.
    if (!data || !map || data->StageData.opts.empty()) return;
    TimeManager* timer = TimeManager::nInstace.get();
    const int t = timer ? timer->GetTimer(game()) : 0;
    TSPanel* panels = TSPanel::nInstace.get();
    // An unfinished answer costs nothing: it returns before the advert and the penalty.
    if (!map->CheckOver()) {
        prompt("提示", "还未完成作答，请完成灰色空缺部分答案再提交!");
        return;
    }
    OptControl* opt = OptControl::Instance.get();
    if (map->CheckOpt()) {
        // A right answer before the last challenge puzzle, such as 1 of 3, shows the in-between
        // panel with no advert; TZNextClick moves on from there.
        if (challenge() && NWBTData::dicFieldNumber != NWBTData::xyFieldNumber) {
            if (panels) panels->ShowGGPanel(t);
            return;
        }
        interstitial();
        // The finished puzzle takes no more picks.
        if (opt) opt->HideOpt();
        if (panels) panels->SuccessShow(t);
        return;
    }
    interstitial();
    // Outside the challenge a wrong answer ends the puzzle; in the challenge it stays open for
    // another try, at the price of a penalty.
    if (!challenge()) {
        // The player learns from the answer: each hole shows its right tile.
        if (opt) opt->HideOpt();
        map->ShowAnswers();
        if (panels) panels->FailShow(t);
        return;
    }
    prompt("处罚", "答案错误,\n罚时：" + std::to_string(NWBTData::punishTime) + " 秒");
    // Added to the time read at the top: with a penalty of 30, a reading of 100 becomes 130. The
    // label is rewritten at once to match.
    if (timer) {
        timer->SetTimer(game(), t + NWBTData::punishTime);
        if (engine::Text* label = timeTxt.get()) label->text = TimeManager::TImeConversion(t + NWBTData::punishTime);
    }
}

void BtnScript::SRClick() {
    OptControl* opt = OptControl::Instance.get();
    MapControl* map = MapControl::Instance.get();
    // -1 means that no option is picked, so there is nothing to place.
    if (!opt || !map || opt->XZOpt() == -1) return;
    map->SetShow(opt->XZMap(), opt->XZOpt());
}

// The puzzle number has to advance before the reload, because start() in the new scene begins
// whatever puzzle NWBTData then names. dicGame is set as well, since it selects the timer entry
// that carries the time over.
void BtnScript::TZNextClick() {
    NWBTData::NextTZ();
    GameData::dicGame = kGame.game;
    world().loadScene(kGame.number());
}

// nPattern is left alone, so the next puzzle is in the same mode.
void BtnScript::RepleClick() {
    if (TSPanel* panels = TSPanel::nInstace.get()) panels->HideOver();
    StartGame();
}

// Back to the mode menu; no puzzle starts until chooseMode closes it again.
void BtnScript::XZPanelClick() {
    if (TSPanel* panels = TSPanel::nInstace.get()) {
        panels->HideOver();
        panels->ShowStarPanel(true);
    }
}

void BtnScript::StarScenClick() {
    if (play::HubExit* exit = hubExit.get()) exit->Leave();
}

void BtnScript::GetDataClick() {
    if (ZKControy* zk = ZKControy::nInstace.get()) zk->ZKRandom();
}

void BtnScript::ZKClick() {
    if (ZKControy* zk = ZKControy::nInstace.get()) zk->ZKClick();
}

}  // namespace NWBT
