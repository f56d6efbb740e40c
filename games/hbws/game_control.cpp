/*
 * Runs a level from loading to passing. LoadLevel empties the board state and instantiates the
 * level's prefab, whose cubes come back through AddItem into items (lookup by position) and
 * cubeItems (the list isOver scans). ShowBlock hands the block to the layer column and the camera.
 * Taps arrive in JudClick, which flips and repaints but leaves the pass test to its caller;
 * GameOver stops the clock, stores the result and leads to the pass panel.
 */
#include "games/hbws/game_control.h"

#include "analytics/call_umeng.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "games/hbws/block_view.h"
#include "games/hbws/creat_panel.h"
#include "games/hbws/cube_item.h"
#include "games/hbws/game_storer.h"
#include "games/hbws/hbws_identity.h"
#include "games/hbws/level_control.h"
#include "games/hbws/map_cub_control.h"
#include "games/hbws/map_star.h"
#include "games/hbws/panel_map_control.h"
#include "games/hbws/rules.h"
#include "games/hbws/xs_control.h"
#include "shell/core/game_data.h"
#include "shell/feedback/not_panel_anima.h"
#include "shell/play/pass_panel.h"
#include "shell/play/rewarded_hint.h"
#include "shell/play/time_penalty.h"
#include "shell/timer/time_manager.h"

#include <algorithm>

namespace hbws {

// Set in awake and read by CubeItem::awake, so this object has to wake before a block's cubes, or
// they do not register.
engine::Ref<GameControl> GameControl::nInstace;

namespace detail_game {

// An interstitial after every even level unless a hint video was started in
// it; a second after every fifth level from AdsLeast on, the pass panel after it.
constexpr play::InterstitialRhythm kEvenLevels{2, 1};

int currentGame() { return static_cast<int>(GameData::dicGame); }

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

play::PassPanel* passPanelOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o ? o->getComponent<play::PassPanel>() : nullptr;
}

}  // namespace detail_game

void GameControl::awake() { nInstace.reset(this); }

void GameControl::start() {
    GameStorer* storer = GameStorer::Instance.get();
    // Without a storer the game opens level 1. The max in the clamp below keeps the upper bound
    // from falling under 1, which std::clamp does not allow. With MaxLevel 60 a stored 75 opens
    // level 60.
    const int stored = storer ? storer->PlayLevel : 1;
    // A damaged "play" opens the nearest level there is.
    NowLevel = std::clamp(stored, 1, std::max(MaxLevel, 1));
    if (NowLevel != stored)
        engine::log().warn("黑白无双: stored level {} is not a level; opening {}", stored, NowLevel);
    // With the tool active LoadLevel is not run, so tryParen is not emptied and the stored "play"
    // level stays as it was.
    const MapCubControl* tool = MapCubControl::nInstace.get();
    if (tool && tool->isCreate) {
        if (engine::Text* title = levelTxt.get()) title->text = "出题工具";
        return;
    }
    LoadLevel(NowLevel);
}

void GameControl::InitData(MapStar& nMapStar) {
    // AddItem comes here with each cube, so this return keeps the cubes already registered;
    // without it a cube would wipe out the ones before.
    if (map.get() == &nMapStar) return;
    map.reset(&nMapStar);
    dicSize = nMapStar.mapSize;
    items.clear();
    cubeItems.clear();
}

void GameControl::AddItem(CubeItem& nCube) {
    // The cubes and their root wake in an order nobody promises: a cube
    // that comes first introduces its block.
    if (MapStar* star = nCube.gameObject().getComponentInParent<MapStar>()) InitData(*star);
    // Indexing creates the slot when the position is new. A cube that registers again is dropped
    // below, so cubeItems does not list it twice.
    engine::Ref<CubeItem>& slot = items[nCube.x][nCube.y][nCube.z];
    if (slot.get() == &nCube) return;
    slot.reset(&nCube);
    cubeItems.emplace_back(&nCube);
}

void GameControl::ShowBlock(MapStar& star) {
    if (map.get() != &star) InitData(star);
    if (xsControl* column = xsControl::nInstace.get())
        column->CreateMapClick(static_cast<int>(star.mapSize.x), static_cast<int>(star.mapSize.y));
    if (BlockView* view = blockView.get()) view->Frame(star.gameObject());
}

// Uses find rather than indexing, so a position outside the block gives null and adds no empty
// entries to the maps.
CubeItem* GameControl::CubeAt(int x, int y, int z) const {
    const auto column = items.find(x);
    if (column == items.end()) return nullptr;
    const auto layer = column->second.find(y);
    if (layer == column->second.end()) return nullptr;
    const auto cube = layer->second.find(z);
    return cube == layer->second.end() ? nullptr : cube->second.get();
}

bool GameControl::IsBlack(int x, int y, int z) const {
    const CubeItem* cube = CubeAt(x, y, z);
    return cube && cube->isDiscolour;
}

void GameControl::JudClick(engine::Vec3 dicPosition) {
    const BlockSize size{static_cast<int>(dicSize.x), static_cast<int>(dicSize.y), static_cast<int>(dicSize.z)};
    const CubePos tapped{static_cast<int>(dicPosition.x), static_cast<int>(dicPosition.y),
                         static_cast<int>(dicPosition.z)};
    ForEachFlipped(size, tapped, [this](CubePos p) {
        if (CubeItem* cube = CubeAt(p.x, p.y, p.z)) cube->fzType();
    });
    if (PanelMapControl* panel = PanelMapControl::nInstace.get()) panel->InitData();
    if (xsControl* column = xsControl::nInstace.get()) column->InitUI();
}

bool GameControl::isOver() const {
    // none_of is true for an empty list, so without this test a level with no block yet would
    // count as passed.
    if (!map) return false;
    return std::none_of(cubeItems.begin(), cubeItems.end(), [](const engine::Ref<CubeItem>& cube) {
        return cube && cube->isDiscolour;
    });
}

// nNumber counts from 0 and the caption from 1: layer 0 shows as "第 1 层".
void GameControl::CreateClickPanel(int nNumber, const LControl* tr) {
    if (CreatPanel* panel = clickPanel.get()) panel->CreateMapClick(static_cast<int>(dicSize.x), nNumber);
    if (engine::Text* caption = layerTxt.get()) caption->text = "第 " + std::to_string(nNumber + 1) + " 层";
    if (xsControl* column = xsControl::nInstace.get()) column->InitUI(tr);
}

void GameControl::TSBtn() {
    play::AskRewardedHint(*this, {[this] { isShow = true; }, [this] { OnHintGranted(); }});
}

void GameControl::OnHintGranted() {
    // Restarts the level, since the stored solution leads from the block's first colours.
    // LoadLevel leaves the pass and hint panels alone, so they are set here.
    LoadLevel(NowLevel);
    if (play::PassPanel* pass = detail_game::passPanelOf(gameOver)) pass->Hide();
    detail_game::setActive(tsPanel, true);
    if (engine::Text* text = tsTxt.get()) text->text = "按下一步,跟着提示走,每步罚时 20 秒。";
}

void GameControl::xybClick() {
    MapStar* star = MapStar::nInstace.get();
    // With nothing left to press this returns before the penalty. Any other kind of step costs the
    // full 20 seconds, so three presses add a minute.
    if (!star || star->NextBZ().kind == MapStar::NextPress::Kind::Nothing) return;
    // The penalty goes on before the press, so the step that completes the
    // level is part of the time the pass stores.
    play::AddTimePenalty(kStepPenalty, timeTxt.get());
    star->zxNextBZ();
}

void GameControl::SetTSPanelTxt(int nLevel) {
    if (engine::Text* text = tsTxt.get()) text->text = "点击切换到:" + std::to_string(nLevel + 1) + "层";
}

bool GameControl::LoadLevel(int nLevel) {
    if (nLevel < 1 || nLevel > MaxLevel) {
        engine::log().error("黑白无双: there is no level {}; levels run from 1 to {}", nLevel, MaxLevel);
        return false;
    }
    isShow = false;
    NowLevel = nLevel;
    if (engine::Text* title = levelTxt.get()) title->text = "关卡: " + std::to_string(nLevel);
    if (CallUmeng* umeng = CallUmeng::Instance.get()) umeng->LoadGameNumber(kGame.levelLabel(NowLevel));

    engine::GameObject* parent = tryParen.get();
    if (parent)
        for (engine::GameObject* child : parent->children()) world().destroy(*child);
    detail_game::setActive(LevelPanel, false);
    // The old block's maps and panel go with it; the new block builds its own.
    if (xsControl* column = xsControl::nInstace.get()) column->ClearMaps();
    if (CreatPanel* panel = clickPanel.get()) panel->Clear();
    if (engine::Text* caption = layerTxt.get()) caption->text.clear();
    // Cleared before the instantiate below, because the new block registers its cubes while it is
    // being built; clearing later would throw them away.
    map.reset();
    items.clear();
    cubeItems.clear();
    djList.clear();
    if (BlockView* view = blockView.get()) view->ResetTurn();  // each level first shows from the front

    if (GameStorer* storer = GameStorer::Instance.get()) storer->Save(NowLevel);
    const auto* resources = world().system<engine::Resources>();
    if (resources && parent) resources->instantiate(world(), kGame.levelPath(NowLevel), parent);

    if (TimeManager* timer = TimeManager::nInstace.get()) {
        // The clock is zeroed before it starts, so a restart carries over neither the old time nor
        // its penalties.
        timer->SetTimer(detail_game::currentGame(), 0);
        timer->StarTime(timeTxt.get());
        if (!map) timer->StopTime();  // a broken level: nothing to time
    }
    if (engine::Text* time = timeTxt.get()) time->text = TimeManager::TImeConversion(0);
    return true;
}

void GameControl::GameOver() {
    play::RequestInterstitial(detail_game::kEvenLevels, NowLevel, isShow);
    detail_game::setActive(tsPanel, false);
    TimeManager* timer = TimeManager::nInstace.get();
    if (timer) timer->StopTime();
    const int time = timer ? timer->GetTimer(kGame.number()) : 0;
    if (play::PassPanel* pass = detail_game::passPanelOf(gameOver))
        if (engine::Text* line = pass->timeText.get()) line->text = timeTxt ? timeTxt->text : std::string();
    if (GameStorer* storer = GameStorer::Instance.get()) {
        // The two Save overloads differ: with a time it records the pass, without one it sets the
        // level to open. After level 12 that is 13; after the last level "play" stays where
        // LoadLevel put it.
        storer->Save(NowLevel, time);
        if (NowLevel < MaxLevel) storer->Save(NowLevel + 1);
    }
    // The callback may run later, so it holds a Ref and checks it instead of capturing this. The
    // pass panel opens only from there. With AdsLeast at 5, level 10 fits both rhythms and makes
    // two requests.
    engine::Ref<GameControl> self(*this);
    play::RequestInterstitial({5, AdsLeast}, NowLevel, false, [self](const std::string&, AdvertType) {
        if (GameControl* game = self.get()) game->ShowPassPanel();
    });
}

void GameControl::ShowPassPanel() {
    if (engine::GameObject* panel = gameOver.get()) panel->setActive(true);
}

void GameControl::NextLevel() {
    // The pass panel closes only when a next level loads; on the last level it stays up, with
    // replay and home still in reach.
    if (NowLevel < MaxLevel) {
        LoadLevel(NowLevel + 1);
        detail_game::setActive(gameOver, false);
    } else {
        NotPanelAnima::Show("正在加紧制作,敬请期待!");
    }
}

void GameControl::ReLevel() {
    LoadLevel(NowLevel);
    detail_game::setActive(gameOver, false);
}

void GameControl::LevelHandle() {
    // The chooser is built inactive, so it is switched on before it is asked for its map. The
    // level's clock is not stopped here.
    detail_game::setActive(LevelPanel, true);
    if (LevelControl* chooser = LevelControl::Instance.get()) chooser->ShowMap();
}

play::Submission GameControl::Result() {
    const GameStorer* storer = GameStorer::Instance.get();
    return storer ? play::Submission{storer->MaxPass, storer->Times()} : play::Submission{};
}

void GameControl::HomeClick() {
    if (play::HubExit* exit = play::HubExit::Instance.get()) exit->Leave();
    else engine::log().error("黑白无双: the scene has no way home");
}

}  // namespace hbws
