#pragma once
// MenuHandler: the state machine of the game's screens (level list, level
// title, in-game bar, level complete, rating prompt). One state object is
// live at a time; ChangeState stops it and starts a fresh one. The level list
// is built once, when the scene's services start.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/di/signal.h"
#include "engine/ui/rect_transform.h"
#include "games/slidebox/menu/btn_choose_level.h"
#include "games/slidebox/menu/menu_state.h"
#include "games/slidebox/menu/menu_states.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace slidebox {

class AsyncProcessor;
class AudioPlayer;
class GameController;
class LevelManager;
class MenuStateFactory;
struct AdsData;
struct RateData;

class MenuHandler : public engine::di::IInitializable, public engine::di::ITickable, public engine::di::IDisposable {
public:
    struct Settings {
        engine::Vec2 gapBtnLvl{24, 24};
        std::int32_t qtyBtnInColumns = 4;
    };

    // Makes a copy of the level button (a clone of the template) under
    // `parent`, named `name`, inactive.
    using LevelButtonSpawner = std::function<engine::GameObject&(engine::GameObject& parent, const std::string& name)>;

    struct SceneObjSettings {
        engine::Ref<engine::GameObject> panelPreInGame;
        engine::Ref<engine::GameObject> panelInGame;
        engine::Ref<engine::GameObject> panelLevelComplete;
        engine::Ref<engine::GameObject> panelChooseLevel;
        engine::Ref<engine::GameObject> panelRate;
        engine::Ref<engine::GameObject> panelLine;
        engine::Ref<engine::GameObject> panelAchievsLeaders;
        engine::Ref<engine::GameObject> uiBackGround;
        engine::Ref<engine::RectTransform> scrollContent;
        engine::Ref<engine::RectTransform> scrollView;
        engine::Ref<engine::RectTransform> topObj;
        engine::Ref<engine::RectTransform> dotUp;
        engine::Ref<engine::RectTransform> dotDown;
        engine::Ref<engine::GameObject> btnLevel;  // the level-button template: button 1
        LevelButtonSpawner spawnBtnLevel;
        engine::Ref<engine::GameObject> btnRestart;
        engine::Ref<engine::GameObject> btnStepBack;
        engine::Ref<engine::GameObject> btnTrnMaker;
        engine::Ref<engine::GameObject> btnHome;
    };

    MenuHandler(const Settings& settings, const SceneObjSettings& scSettings, MenuStateFactory& stateFactory);
    ~MenuHandler() override;

    // Filled by the container.
    GameController* gameCtrl = nullptr;
    LevelManager* levelLoader = nullptr;
    AsyncProcessor* async = nullptr;
    AudioPlayer* audioPlayer = nullptr;

    void Initialize() override;
    void Tick() override;
    // When the scene ends: the showing screen is stopped, so none of its
    // handlers stays on the process-wide events.
    void Dispose() override;
    void ChangeState(MenuStates state);
    void ResponseBtnHome();

    MenuStates CurrState = MenuStates::LevelChoose;
    std::vector<BtnChooseLevel> BtnsChooseLvl;
    float gridHeight = 0;

    int CurrentLevel() const;
    // The number of levels, gaps included (0 without a level manager).
    int LevelsQty() const;
    // Whether level n can be played: read by the level manager (without one,
    // within the level list).
    bool LevelAvailable(int levelNumber) const;
    const AdsData* AdsDataObj() const;
    const RateData* RateDataObj() const;

    const Settings& settings() const { return settings_; }
    const SceneObjSettings& scSettings() const { return scSettings_; }
    MenuState* state() const { return state_.get(); }

    // The completions count (LevelsCompleteQTY) whose interstitial has been
    // asked for: the level-complete screen opened again for the same
    // completion (after the rating prompt) asks for none.
    int interstitialCompletion = -1;

    // Lays the level list out for `levelsQty` levels.
    void ChooseLevelsGrid(int levelsQty);
    // Scrolls the level list so that level n's button stands in the middle
    // of the view (as near as the list's ends allow).
    void ScrollToLevel(int levelNumber);

private:
    void FitScrollView();

    Settings settings_;
    SceneObjSettings scSettings_;
    MenuStateFactory& stateFactory_;
    std::unique_ptr<MenuState> state_;
    // The state stopped last: kept until the next change, since ChangeState
    // is often called from one of its own handlers.
    std::unique_ptr<MenuState> retired_;
};

// Shows or hides a scene object; nothing for a missing one.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

}  // namespace slidebox
