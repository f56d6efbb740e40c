/*
 * Runs a level from loading to passing. start() picks the first unpassed level and hands it to
 * Loadleve, the shared route for next, restart and hint reloads: it resets the clock and tap
 * history, clears both boards and builds new ones from the level file. Taps arrive through
 * AddPClick and leave through cxClick, with djList as the record between them. PassLevel stops the
 * clock and stores the result. An empty target parent doubles as the mark of creation mode, so
 * several handlers ask IsCrete first.
 */
#include "games/hbdd/game_control.h"

#include "analytics/call_umeng.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "games/hbdd/board_builder.h"
#include "games/hbdd/hbdd_identity.h"
#include "games/hbdd/l_item_controy.h"
#include "games/hbdd/level_control.h"
#include "games/hbdd/level_file.h"
#include "games/hbdd/map_controy.h"
#include "games/hbdd/map_data.h"
#include "games/hbdd/stage_panel.h"
#include "shell/core/game_config.h"
#include "shell/core/game_data.h"
#include "shell/play/level_files.h"
#include "shell/play/level_progress.h"
#include "shell/play/pass_panel.h"
#include "shell/play/rewarded_hint.h"
#include "shell/play/time_penalty.h"
#include "shell/timer/time_manager.h"

namespace hbdd {

engine::Ref<GameControl> GameControl::nInstace;

namespace {

int currentGame() { return static_cast<int>(GameData::dicGame); }

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

}  // namespace

void GameControl::awake() { nInstace.reset(this); }

void GameControl::start() {
    // Loading a level here would put up a target board and so end creation mode.
    if (Creatpanel && Creatpanel->activeSelf()) return;  // creation mode
    if (LevelControl* chooser = nLevelControl.get()) chooser->InitLevelBtn(kGame.number());
    const int n = play::LevelProgress(kGame).PassedUpTo();
    const int level = n + 1;  // nothing passed (0): level 1
    // With all levels passed nothing is loaded: dicLeve keeps its value and the stage stays empty
    // behind the chooser.
    if (level > GameConfig::maxLeve) {
        setActive(tgPanel, true);
        if (LevelControl* chooser = nLevelControl.get()) chooser->gameObject().setActive(true);
        return;
    }
    Loadleve(level);
}

// Records the tap for undo in either mode; in creation mode it also goes into the play board's own
// MapData. That is looked up through LiveBoard, since an outgoing board can still hang under the
// parent.
void GameControl::AddPClick(engine::Vec2 nV) {
    djList.record(nV);
    if (!IsCrete()) return;
    engine::GameObject* board = LiveBoard(playMap.get());
    if (MapData* data = board ? board->getComponent<MapData>() : nullptr) data->AddSave(nV);
}

// Also true when a level failed to load, because Loadleve clears the boards before it reads the
// file.
bool GameControl::IsCrete() const { return LiveBoard(targetMap.get()) == nullptr; }

// The tap leaves djList before the cell is looked up, so it is gone even when there is no map to
// flip it on. A tap at (2, 3) looks up column 2, then row 3; if no cell is found there, the map
// gets the position directly.
void GameControl::cxClick() {
    const std::optional<engine::Vec2> taken = djList.undo();
    if (!taken) return;
    const engine::Vec2 last = *taken;
    MapControy* map = MapControy::nInstace.get();
    if (!map) return;
    const auto column = map->items.find(static_cast<int>(last.x));
    lItemControy* cell = nullptr;
    if (column != map->items.end()) {
        const auto found = column->second.find(static_cast<int>(last.y));
        if (found != column->second.end()) cell = found->second.get();
    }
    if (cell) cell->cxClick();
    else map->JudClick(last);
}

void GameControl::TSBtn() {
    if (IsCrete()) return;  // no level on the stage: nothing to restart, so no video either
    play::AskRewardedHint(*this, {[this] { isShow = true; }, [this] { OnHintGranted(); }});
}

// Restarts the level so the solution steps begin from a fresh board. The panel is shown last
// because Loadleve hides it.
void GameControl::OnHintGranted() {
    Loadleve(dicLeve);
    ShowGameOver(false);
    setActive(tsPanel, true);
}

void GameControl::xybClick() {
    MapData* board = MapData::nInstace.get();
    // With no solution step left, it returns before the penalty, so the click costs no time.
    if (!board || !board->NextBZCell()) return;
    // The penalty goes on before the step, so the step that completes the
    // level is part of the time the pass stores.
    play::AddTimePenalty(kStepPenalty, timeTxt.get());
    board->zxNextBZ();
}

void GameControl::ShowTime(int seconds) {
    if (engine::Text* t = timeTxt.get()) t->text = TimeManager::TImeConversion(seconds);
}

void GameControl::PassLevel() {
    ShowGameOver(true);
    setActive(tsPanel, false);
    TimeManager* timer = TimeManager::nInstace.get();
    // Stopped before the time is read for the record; without a timer the pass is recorded with 0.
    if (timer) timer->StopTime();
    play::RequestInterstitial(kInterstitials, dicLeve, isShow);
    const int nScore = timer ? timer->GetTimer(kGame.number()) : 0;
    play::LevelProgress(kGame).RecordPass(dicLeve, nScore);
}

void GameControl::ShowGameOver(bool isOver) {
    engine::GameObject* panel = gameOver.get();
    play::PassPanel* pass = panel ? panel->getComponent<play::PassPanel>() : nullptr;
    if (!pass) return;
    if (isOver) pass->Show(timeTxt ? timeTxt->text : std::string());
    else pass->Hide();
}

std::optional<LevelFile> GameControl::ReadLevel(int nLeve) const {
    return play::ReadLevel<LevelFile>(world().system<engine::Resources>(), kGame, nLeve, ParseLevel);
}

// A number past the last level only shows the all-passed panel, and one below 1 is only logged;
// both leave the boards, clock and dicLeve alone.
void GameControl::Loadleve(int nLeve) {
    // A hint strip belongs to the level it was watched for; the reward shows it again after its reload.
    setActive(tsPanel, false);
    if (nLeve >= GameConfig::maxLeve + 1) {
        setActive(tgPanel, true);
        return;
    }
    if (nLeve < 1) {
        engine::log().error("黑白迭代: there is no level {}; levels start at 1", nLeve);
        return;
    }
    isShow = false;
    djList.clear();
    TimeManager* timer = TimeManager::nInstace.get();
    if (timer) {
        timer->SetTimer(currentGame(), 0);
        timer->StarTime(timeTxt.get());
    }
    ShowTime(0);
    setActive(tgPanel, false);
    if (LevelControl* chooser = nLevelControl.get()) chooser->gameObject().setActive(false);
    InitMap();
    // Set before the file is read, so after a failed read a restart tries this same level again.
    dicLeve = nLeve;
    if (StagePanel* stage = StagePanel::nInstace.get()) stage->InitUI(nLeve);

    const auto level = ReadLevel(nLeve);
    if (!level) {
        if (timer) timer->StopTime();
        return;
    }
    if (MapControy* map = MapControy::nInstace.get()) map->InitData(level->size());

    // The target board first, so the play board's MapData is the latest.
    for (engine::GameObject* parent : {targetMap.get(), playMap.get()}) {
        if (!parent) continue;
        parent->setLocalScale({1, 1, 1});  // the creation tool may have scaled it
        BuildBoard(*parent, *level, parent == playMap.get() ? BoardKind::Play : BoardKind::Target);
    }
    if (CallUmeng* umeng = CallUmeng::Instance.get())
        umeng->LoadGameNumber(kGame.levelLabel(dicLeve));
}

void GameControl::ChooserClosed() {
    // Creation mode has no target board either, so IsCrete alone cannot tell it from an empty
    // stage.
    const bool creating = Creatpanel && Creatpanel->activeSelf();
    if (!creating && IsCrete() && play::LevelProgress(kGame).PassedUpTo() >= GameConfig::maxLeve)
        setActive(tgPanel, true);
}

void GameControl::NextLeveClick() {
    ShowGameOver(false);
    // After the last level this asks for one too many: with maxLeve 30, level 31 brings up the
    // all-passed panel and dicLeve stays 30.
    Loadleve(dicLeve + 1);
}

void GameControl::RepleaseLeveClick() {
    ShowGameOver(false);
    Loadleve(dicLeve);
}

// Destruction waits for the end of the frame, so old boards briefly sit beside those built right
// after this call.
void GameControl::InitMap() {
    for (engine::GameObject* parent : {targetMap.get(), playMap.get()})
        if (parent)
            for (engine::GameObject* child : parent->children()) world().destroy(*child);
}

}  // namespace hbdd
