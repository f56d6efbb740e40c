/*
 * Steers the game by switching panels and handing NowLevel to whichever controller owns the panel
 * shown. PlayHandle is the common way into a level: it shows the stage, stores the level as the
 * one to resume and reports it. After a pass, PassHandle saves the time and the next level to
 * resume, but NowLevel stays on the passed level until one of the play methods changes it.
 */
#include "games/szlx/game_control.h"

#include "analytics/call_umeng.h"
#include "engine/core/world.h"
#include "games/szlx/chose_control.h"
#include "games/szlx/edit_control.h"
#include "games/szlx/game_storer.h"
#include "games/szlx/pass_control.h"
#include "games/szlx/stage_control.h"
#include "games/szlx/szlx_identity.h"
#include "shell/hub/scene_load.h"
#include "shell/play/hub_exit.h"

namespace szlx {

engine::Ref<GameControl> GameControl::Instance;

void GameControl::awake() { Instance.reset(this); }

void GameControl::start() {
    Instance.reset(this);
    // Resumes at the stored level; without a storer NowLevel keeps its preset value.
    if (GameStorer* store = GameStorer::Instance.get()) NowLevel = store->PlayLevel;
    PlayHandle();
}

// At most one of the four panels stays active; passing null hides them all.
void GameControl::ShowPanel(engine::GameObject* panel) {
    for (const auto* p : {&StagePanel, &ChosePanel, &PassPanel, &EditorPanel})
        if (engine::GameObject* o = p->get()) o->setActive(o == panel);
}

void GameControl::PlayHandle() {
    ShowPanel(StagePanel.get());
    if (StageControl* stage = StageControl::Instance.get()) stage->Show(NowLevel);
    if (GameStorer* store = GameStorer::Instance.get()) store->Play(NowLevel);
    if (CallUmeng* umeng = CallUmeng::Instance.get()) umeng->LoadGameNumber(kGame.levelLabel(NowLevel));
}

void GameControl::PlayChose(int level) {
    NowLevel = level;
    PlayHandle();
}

void GameControl::PlayLast() {
    NowLevel -= 1;
    PlayHandle();
}

void GameControl::PlayNext() {
    NowLevel += 1;
    PlayHandle();
}

// Shows a level without storing it as the one to resume and without reporting it, unlike
// PlayHandle.
void GameControl::TryHandle(int level) {
    NowLevel = level;
    ShowPanel(StagePanel.get());
    if (StageControl* stage = StageControl::Instance.get()) stage->Show(level);
}

void GameControl::PassHandle() {
    engine::GameObject* pass = PassPanel.get();
    PassControl* info = pass ? pass->getComponent<PassControl>() : nullptr;
    if (pass) pass->setActive(true);  // over the stage, which stays
    // Clears the previous result, since the new time is filled in only when the callback below
    // runs.
    if (info) info->Clear();
    const StageControl* stage = StageControl::Instance.get();
    const int time = stage ? stage->UseTime() : 0;
    GameStorer* store = GameStorer::Instance.get();
    if (store) {
        store->Save(NowLevel, time);
        // Passing level 5 stores 6 as the level to resume, while passing the last level leaves the
        // stored one as it is.
        if (NowLevel < MaxLevel) store->Play(NowLevel + 1);
    }
    // The callback may run after the panel is gone, so it holds a Ref and checks it instead of
    // keeping the raw pointer.
    engine::Ref<PassControl> infoRef(info);
    // The time line comes once the interstitial (if any) is over.
    play::RequestInterstitial(Rhythm(), NowLevel, false, [infoRef, time](const std::string&, AdvertType) {
        if (PassControl* p = infoRef.get()) p->ShowInfo(time);
    });
}

void GameControl::HomeHandle() {
    // Without a HubExit the scene still returns to the hub, but directly.
    if (play::HubExit* exit = play::HubExit::Instance.get()) exit->Leave();
    else SceneLoad::ReturnToHub(world());
}

void GameControl::ChoseHandle() {
    ShowPanel(ChosePanel.get());
    if (ChoseControl* chose = ChoseControl::Instance.get()) chose->Show(NowLevel);
}

void GameControl::EditHandle(int stage) {
    ShowPanel(EditorPanel.get());
    if (EditControl* edit = EditControl::Instance.get()) edit->ShowMap(stage);
}

}  // namespace szlx
