/*
 * Assembles the scene: the shared frame first, then the logic components on one object, then the
 * four panels, whose root objects are handed to GameControl. The hub reads the result through the
 * frame's exit.
 */
#include "games/yxmp/yxmp_scene.h"

#include "engine/res/resources.h"
#include "games/yxmp/data_handler.h"
#include "games/yxmp/edit_control.h"
#include "games/yxmp/game_control.h"
#include "games/yxmp/game_storer.h"
#include "games/yxmp/level_control.h"
#include "games/yxmp/pass_control.h"
#include "games/yxmp/stage_control.h"
#include "games/yxmp/yxmp_identity.h"
#include "games/yxmp/yxmp_panels.h"
#include "shell/play/game_frame.h"
#include "shell/play/hub_exit.h"

void BuildYxmpScene(engine::World& world) {
    yxmp::RegisterCellTemplate(world);
    const play::GameFrame frame = play::BuildGameFrame(world, yxmp::kGame);
    engine::GameObject& canvas = frame.root();
    frame.exit.submission = [] { return std::optional(yxmp::GameControl::Result()); };
    auto* resources = world.system<engine::Resources>();
    // A missing resource system counts the same as an empty root: no editor button.
    const bool authoring = resources && !resources->authoringRoot().empty();

    auto& storer = frame.logic.addComponent<yxmp::GameStorer>();
    storer.GameName = yxmp::kStorePrefix;
    frame.logic.addComponent<yxmp::DataHandler>();
    auto& game = frame.logic.addComponent<yxmp::GameControl>();
    // Must be set before the level panel is built, which takes it as its number of buttons: 65 in
    // 5 columns make 13 rows.
    game.ShowLevel = 65;
    game.MaxLevel = 60;
    game.AdsLeast = 3;
    game.hubExit.reset(&frame.exit);

    game.StagePanel.reset(&yxmp::BuildStagePanel(canvas, frame.exit, authoring).gameObject());
    game.LevelPanel.reset(&yxmp::BuildLevelPanel(canvas, game.ShowLevel, 5).gameObject());
    game.PassPanel.reset(&yxmp::BuildPassPanel(canvas).gameObject());
    game.EditorPanel.reset(&yxmp::BuildEditorPanel(canvas).gameObject());
}
