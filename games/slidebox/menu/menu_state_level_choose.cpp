/*
 * Draws the level list and turns presses into load requests. Start colours each button by its
 * stored status and by whether its level can be loaded, scrolls to the level to play next, then
 * subscribes to the level buttons. A press arrives as the button's text, is parsed to a number and
 * fired through loadLevelTrigger.
 */
#include "games/slidebox/menu/menu_state_level_choose.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "games/slidebox/menu/menu_events.h"
#include "games/slidebox/menu/menu_handler.h"

namespace slidebox {

namespace {
// A factor on the locked colour's own alpha, not a fixed alpha: 1 becomes 0.4, and 0.5 would
// become 0.2.
constexpr float kUnavailableAlpha = 0.4f;
}

MenuStateLevelChoose::MenuStateLevelChoose(MenuHandler& handler, const Settings& settings,
                                           const SceneObjSettings& scene)
    : MenuState(handler), settings_(settings), scene_(scene) {}

void MenuStateLevelChoose::Start() {
    const auto& sc = menuHandler.scSettings();
    SetShown(sc.panelChooseLevel, true);
    SetShown(sc.panelLine, true);
    SetShown(sc.panelAchievsLeaders, true);
    SetShown(sc.uiBackGround, true);
    SetShown(sc.panelInGame, false);
    if (auto* t = scene_.txtLevel.get()) t->gameObject().setActive(false);
    for (BtnChooseLevel& button : menuHandler.BtnsChooseLvl) {
        const BtnChooseLevel::Status status = button.GetStatus();
        const std::optional<int> number = button.Number();
        // A button without a number counts as unavailable; the test before && also keeps the empty
        // optional from being read.
        const bool available = number && menuHandler.LevelAvailable(*number);
        engine::Color colour = settings_.lockedLevel;
        if (status == BtnChooseLevel::Status::Passed) colour = settings_.passedLevel;
        if (status == BtnChooseLevel::Status::UnLocked) colour = settings_.unclockedLevel;
        // A level whose file is missing or damaged: faded, whatever its stored status.
        if (!available) colour = settings_.lockedLevel.withAlpha(settings_.lockedLevel.a * kUnavailableAlpha);
        if (auto* img = button.img.get()) img->setColor(colour);
        // Both conditions count: a passed level whose file cannot be used takes no press, nor does
        // a locked one whose file is fine.
        if (auto* btn = button.btn.get()) btn->setInteractable(available && status != BtnChooseLevel::Status::Locked);
    }
    // The list opens at the level to play next: the first open one, or the
    // last passed when every level is passed.
    int current = 0;
    // Relies on the buttons standing in ascending level order. With 1 and 2 passed and 3 open, it
    // stops at 3; with 1 to 3 passed and none open, it ends at 3.
    for (BtnChooseLevel& button : menuHandler.BtnsChooseLvl) {
        const std::optional<int> number = button.Number();
        if (!number || !menuHandler.LevelAvailable(*number)) continue;
        const BtnChooseLevel::Status status = button.GetStatus();
        if (status == BtnChooseLevel::Status::UnLocked) {
            current = *number;
            break;
        }
        if (status == BtnChooseLevel::Status::Passed) current = *number;
    }
    // 0 means that no available level is passed or open, and the list stays where it is.
    if (current > 0) menuHandler.ScrollToLevel(current);
    levelLoad_ =
        play::Subscription::To(MenuEvents::OnBtnLevelLoad, [this](std::string text) { ResponseBtnLevelLoad(text); });
}

void MenuStateLevelChoose::ResponseBtnLevelLoad(const std::string& text) {
    auto n = ParseLevelNumber(text);
    if (!n) {
        engine::log().error("MenuStateLevelChoose: level button text '{}' is not a number", text);
        return;
    }
    if (!loadLevelTrigger) {
        engine::log().error("MenuStateLevelChoose: no load-level trigger; level {} is not loaded", *n);
        return;
    }
    loadLevelTrigger->Fire(*n);
}

void MenuStateLevelChoose::Stop() {
    const auto& sc = menuHandler.scSettings();
    SetShown(sc.panelChooseLevel, false);
    SetShown(sc.panelAchievsLeaders, false);
    SetShown(sc.uiBackGround, false);
    // Reverses the hiding done in Start; the level title stays hidden.
    SetShown(sc.panelInGame, true);
    levelLoad_.reset();
}

}  // namespace slidebox
