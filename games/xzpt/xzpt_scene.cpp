/*
 * Assembles the scene in a fixed order. The store, the stage data and the two controls go onto the
 * frame's logic object first, because the panel builders bind buttons to the controls; the
 * finished panels are then handed to GameControl.
 */
#include "games/xzpt/xzpt_scene.h"

#include "games/xzpt/data_handler.h"
#include "games/xzpt/game_control.h"
#include "games/xzpt/game_storer.h"
#include "games/xzpt/level_control.h"
#include "games/xzpt/pass_control.h"
#include "games/xzpt/stage_control.h"
#include "games/xzpt/xzpt_identity.h"
#include "games/xzpt/xzpt_panels.h"
#include "shell/play/game_frame.h"
#include "shell/play/hub_exit.h"

void BuildXzptScene(engine::World& world) {
    const play::GameFrame frame = play::BuildGameFrame(world, XZPT::kGame);
    engine::GameObject& c = frame.root();

    auto& storer = frame.logic.addComponent<XZPT::GameStorer>();
    storer.GameName = "XZPT_";
    frame.logic.addComponent<XZPT::DataHandler>();
    auto& game = frame.logic.addComponent<XZPT::GameControl>();
    auto& stage = frame.logic.addComponent<XZPT::StageControl>();
    game.hubExit.reset(&frame.exit);
    // Home submits the sum of the modes solved and the sum of their best times.
    frame.exit.submission = [] {
        const XZPT::GameStorer* store = XZPT::GameStorer::Instance.get();
        return std::optional(store ? play::Submission{store->Levels(), store->Times()} : play::Submission{});
    };

    game.LevelPanel.reset(&XZPT::BuildModeList(c, game).gameObject());
    game.StagePanel.reset(&XZPT::BuildStage(c, stage));
    game.PassPanel.reset(&XZPT::BuildPassPanel(c).gameObject());
}
