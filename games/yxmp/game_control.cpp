/*
 * Runs the flow of the game: it holds the number of the stage in play, NowLevel, and decides which
 * panel is on view. A stage starts in PlayHandle, which loads, shows and stores it, and ends in
 * PassHandle, which records the time and brings up the pass panel. The other components are
 * reached through their Instance and skipped when absent.
 */
#include "games/yxmp/game_control.h"

#include "ads/ads_control.h"
#include "analytics/call_umeng.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "games/yxmp/data_handler.h"
#include "games/yxmp/edit_control.h"
#include "games/yxmp/game_storer.h"
#include "games/yxmp/level_control.h"
#include "games/yxmp/pass_control.h"
#include "games/yxmp/stage_control.h"
#include "games/yxmp/yxmp_identity.h"
#include "shell/play/interstitial_rhythm.h"

namespace yxmp {

engine::Ref<GameControl> GameControl::Instance;

void GameControl::awake() { Instance.reset(this); }

void GameControl::start() {
    Instance.reset(this);
    if (GameStorer* storer = GameStorer::Instance.get()) NowLevel = storer->PlayLevel;
    // Only stages 1..MaxLevel are ever stored; anything else is a damaged value.
    if (NowLevel < 1 || NowLevel > MaxLevel) {
        engine::log().warn("异行谜盘: the stored stage to open ({}) is not a stage from 1 to {}; stage 1 opens",
                           NowLevel, MaxLevel);
        NowLevel = 1;
    }
    PlayHandle();
}

// Leaves just the given panel active. A null argument hides all four, and panels that were never
// set are passed over.
void GameControl::ShowPanel(engine::GameObject* panel) {
    for (const auto* screen : {&StagePanel, &LevelPanel, &PassPanel, &EditorPanel})
        if (engine::GameObject* o = screen->get()) o->setActive(o == panel);
}

// NowLevel must be set before the call. Loading comes before ShowMap, which draws the grids that
// LoadStage has filled.
void GameControl::PlayHandle() {
    ShowPanel(StagePanel.get());
    if (DataHandler* handler = DataHandler::Instance.get()) handler->LoadStage(NowLevel);
    if (StageControl* stage = StageControl::Instance.get()) stage->ShowMap();
    if (GameStorer* storer = GameStorer::Instance.get()) storer->Save(NowLevel);
    if (CallUmeng* umeng = CallUmeng::Instance.get()) umeng->LoadGameNumber(kGame.levelLabel(NowLevel));
}

void GameControl::PlayChose(int level) {
    NowLevel = level;
    PlayHandle();
}

void GameControl::PlayNext() { PlayChose(NowLevel + 1); }

void GameControl::PlayLast() { PlayChose(NowLevel - 1); }

void GameControl::PassHandle() {
    if (engine::GameObject* pass = PassPanel.get()) pass->setActive(true);  // over the stage
    // The time line is filled in below; until then it shows no earlier stage's time.
    if (PassControl* pass = PassControl::Instance.get())
        if (engine::Text* line = pass->UseText.get()) line->text.clear();
    StageControl* stage = StageControl::Instance.get();
    if (stage) stage->Pass();  // the board takes no more moves
    // Read once, so the store and the pass panel get the same time even when an advert delays the
    // panel's line.
    const int t = stage ? stage->UseTime() : 0;
    if (GameStorer* storer = GameStorer::Instance.get()) {
        storer->Save(NowLevel, t);
        // The last stage has no successor to store.
        if (NowLevel < MaxLevel) storer->Save(NowLevel + 1);
    }
    // t is captured by value because this may run after PassHandle has returned; PassControl is
    // looked up again at that moment.
    auto showInfo = [t] {
        if (PassControl* pass = PassControl::Instance.get()) pass->ShowInfo(t);
    };
    // From AdsLeast on, even stages bring an interstitial; the time line
    // follows its end (at once when none could be shown).
    const play::InterstitialRhythm rhythm{2, AdsLeast};
    if (!AdsControl::Instance || !rhythm.Due(NowLevel)) {
        showInfo();
        return;
    }
    // The callback ignores how the advert ended: the time line is due in every case.
    play::RequestInterstitial(rhythm, NowLevel, false, [showInfo](const std::string&, AdvertType) { showInfo(); });
}

void GameControl::LevelHandle() {
    ShowPanel(LevelPanel.get());
    if (LevelControl* list = LevelControl::Instance.get()) list->ShowMap();
}

void GameControl::EditHandle() {
    auto* resources = world().system<engine::Resources>();
    // Checked before ShowPanel, so a refusal leaves the current screen as it is.
    if (!resources || resources->authoringRoot().empty()) {
        engine::log().warn("异行谜盘: the editor needs an authoring root (--author DIR)");
        return;
    }
    ShowPanel(EditorPanel.get());
    if (EditControl* editor = EditControl::Instance.get()) editor->ShowMap();
}

// Unlike PlayHandle it neither loads nor saves: LoadStage would replace the edited grids in memory
// with those of the file.
void GameControl::TryHandle(int level) {
    NowLevel = level;
    ShowPanel(StagePanel.get());
    if (StageControl* stage = StageControl::Instance.get()) stage->ShowMap();
}

// Without a storer the submission is empty.
play::Submission GameControl::Result() {
    const GameStorer* storer = GameStorer::Instance.get();
    return storer ? play::Submission{storer->MaxPass, storer->Times()} : play::Submission{};
}

void GameControl::HomeHandle() {
    if (play::HubExit* exit = hubExit.get()) exit->Leave();
    else engine::log().error("异行谜盘: the stage has no way home");
}

}  // namespace yxmp
