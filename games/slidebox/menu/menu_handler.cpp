/*
 * Runs one screen state at a time and gives the states shared access to level and game data.
 * Initialize builds the level list, hides the panels and opens the list screen; after that Tick
 * updates the current state and ChangeState swaps it, until Dispose stops the last one. The data
 * getters fall back to a default or null when the game controller or level manager is not set.
 */
#include "games/slidebox/menu/menu_handler.h"

#include "engine/core/log.h"
#include "games/slidebox/field/level_manager.h"
#include "games/slidebox/game/game_controller.h"
#include "games/slidebox/menu/menu_state_factory.h"

namespace slidebox {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->setActive(shown);
}

MenuHandler::MenuHandler(const Settings& settings, const SceneObjSettings& scSettings, MenuStateFactory& stateFactory)
    : settings_(settings), scSettings_(scSettings), stateFactory_(stateFactory) {}

MenuHandler::~MenuHandler() = default;

void MenuHandler::Initialize() {
    SetShown(scSettings_.panelInGame, false);
    SetShown(scSettings_.panelLevelComplete, false);
    ChooseLevelsGrid(LevelsQty());
    SetShown(scSettings_.panelChooseLevel, false);
    SetShown(scSettings_.panelPreInGame, false);
    SetShown(scSettings_.panelRate, false);
    SetShown(scSettings_.panelLine, false);
    SetShown(scSettings_.panelAchievsLeaders, false);
    ChangeState(MenuStates::LevelChoose);
}

void MenuHandler::Tick() {
    // By now the handler that called ChangeState has returned, so the state it belonged to can be
    // freed.
    retired_.reset();
    if (state_) state_->Update();
}

void MenuHandler::Dispose() {
    if (state_) state_->Stop();
    state_.reset();
    retired_.reset();
}

void MenuHandler::ChangeState(MenuStates next) {
    CurrState = next;
    std::unique_ptr<MenuState> stopped = std::move(state_);
    // While the old screen stops, state_ is already empty and CurrState already names the next
    // screen.
    if (stopped) stopped->Stop();
    state_ = stateFactory_.CreateState(next);
    retired_ = std::move(stopped);
    if (state_) state_->Start();
}

void MenuHandler::ResponseBtnHome() {
    if (gameCtrl) gameCtrl->SetStateNonPlay();
    ChangeState(MenuStates::LevelChoose);
}

int MenuHandler::CurrentLevel() const { return gameCtrl ? gameCtrl->CurrentLevel : 1; }

// A result of 0 makes ChooseLevelsGrid log an error and build no buttons.
int MenuHandler::LevelsQty() const { return levelLoader ? levelLoader->LevelsQty() : 0; }

bool MenuHandler::LevelAvailable(int levelNumber) const {
    if (levelLoader) return levelLoader->IsLevelAvailable(levelNumber);
    // The screens alone, without the board: the levels the list was built for.
    return levelNumber >= 1 && levelNumber <= static_cast<int>(BtnsChooseLvl.size());
}

const AdsData* MenuHandler::AdsDataObj() const { return gameCtrl ? &gameCtrl->InitDataObj().adsData : nullptr; }

const RateData* MenuHandler::RateDataObj() const { return gameCtrl ? &gameCtrl->InitDataObj().rateData : nullptr; }

}  // namespace slidebox
