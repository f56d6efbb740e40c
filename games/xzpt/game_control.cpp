/*
 * Runs the flow of the game between level list, stage and pass panel. game_mode is the state the
 * rounds share: PlayChose and PlayNext set it, PlayHandle deals and shows a stage for it, and
 * PassHandle saves the time under it.
 */
#include "games/xzpt/game_control.h"

#include "ads/ads_control.h"
#include "analytics/call_umeng.h"
#include "engine/core/log.h"
#include "games/xzpt/data_handler.h"
#include "games/xzpt/game_storer.h"
#include "games/xzpt/level_control.h"
#include "games/xzpt/pass_control.h"
#include "games/xzpt/stage_control.h"
#include "games/xzpt/xzpt_identity.h"
#include "shell/play/hub_exit.h"

namespace XZPT {

engine::Ref<GameControl> GameControl::Instance;

void GameControl::awake() { Instance.reset(this); }

void GameControl::start() {
    game_mode = XZPT::GameMode::Show4X4;
    LevelHandle();
}

void GameControl::ShowPanel(engine::GameObject* panel) {
    // One panel on, the others off; null hides all three. PassHandle goes round this, so the stage
    // stays visible behind the pass panel.
    for (const auto* screen : {&StagePanel, &LevelPanel, &PassPanel})
        if (engine::GameObject* o = screen->get()) o->setActive(o == panel);
}

void GameControl::PlayHandle() {
    ShowPanel(StagePanel.get());
    const ModeInfo& mode = InfoOf(game_mode);
    if (DataHandler* data = DataHandler::Instance.get()) {
        // The goal must come first: CreateMap compares its deal with the goal and deals again if
        // it is already solved.
        data->CreateGoal(mode.size);
        data->CreateMap(mode.size);
    }
    if (StageControl* stage = StageControl::Instance.get()) stage->ShowMap(mode.size, mode.shown, mode.title);
    if (CallUmeng* umeng = CallUmeng::Instance.get())
        umeng->LoadGameNumber(kGame.levelLabel(static_cast<int>(game_mode)));
}

void GameControl::PlayNext() {
    game_mode = InfoOf(game_mode).next;
    PlayHandle();
}

void GameControl::PlayChose(XZPT::GameMode mode) {
    game_mode = mode;
    PlayHandle();
}

void GameControl::LevelHandle() {
    ShowPanel(LevelPanel.get());
    if (LevelPanel)
        if (auto* list = LevelPanel->getComponent<LevelControl>()) list->Refresh();
}

void GameControl::HomeHandle() {
    if (play::HubExit* exit = hubExit.get()) exit->Leave();
    else engine::log().error("旋转拼图: the scene has no way home");
}

void GameControl::PassHandle() {
    if (engine::GameObject* panel = PassPanel.get()) panel->setActive(true);
    // Read once, so the saved and the shown time agree.
    const int t = StageControl::Instance ? StageControl::Instance->UseTime() : 0;
    const int mode = static_cast<int>(game_mode);
    // Saved before the advert, so the result does not depend on how that ends.
    if (GameStorer* store = GameStorer::Instance.get()) store->Save(mode, t);
    // The panel's own component: its Instance is set only once it has been shown.
    const engine::Ref<PassControl> pass(PassPanel ? PassPanel->getComponent<PassControl>() : nullptr);
    // Clears the last round's time while the advert runs.
    if (PassControl* p = pass.get()) p->ClearInfo();
    AdsControl* ads = AdsControl::Instance.get();
    if (!ads) {
        if (PassControl* p = pass.get()) p->ShowInfo(t);
        return;
    }
    // The time line fills in when the advert is over (at once when none could be shown).
    ads->ShowAdvert(10 * mode, [pass, t](const std::string&, AdvertType) {
        // Checked again, as the panel may be gone by the time the advert ends.
        if (PassControl* p = pass.get()) p->ShowInfo(t);
    });
}

}  // namespace XZPT
