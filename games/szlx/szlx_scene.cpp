/*
 * Assembles the whole scene: the frame, the logic components with their art and limits, then the
 * four panels. The components sit together on the frame's logic object, and GameControl receives
 * references to the panels, through which it can switch between them. When the player leaves, the
 * exit asks the store for the result to submit.
 */
#include "games/szlx/szlx_scene.h"

#include "engine/res/resources.h"
#include "games/szlx/chose_item_ctrl.h"
#include "games/szlx/edit_item_ctrl.h"
#include "games/szlx/game_control.h"
#include "games/szlx/game_storer.h"
#include "games/szlx/item_panel.h"
#include "games/szlx/stage_creater.h"
#include "games/szlx/stage_item_ctrl.h"
#include "games/szlx/szlx_art.h"
#include "games/szlx/szlx_identity.h"
#include "games/szlx/szlx_panels.h"
#include "shell/play/game_frame.h"
#include "shell/play/hub_exit.h"

void BuildSzlxScene(engine::World& world) {
    using namespace szlx;
    // The cell template has to be registered before anything instantiates it by name.
    RegisterItemPanel(world);
    const play::GameFrame frame = play::BuildGameFrame(world, kGame);
    engine::GameObject& logic = frame.logic;

    auto& store = logic.addComponent<GameStorer>();
    // The prefix keeps this game's keys apart from those of other stores.
    store.GameName = kStorePrefix;
    logic.addComponent<StageCreater>();
    auto& stageItems = logic.addComponent<StageItemCtrl>();
    stageItems.ItemStyle = ItemStyle();
    stageItems.ItemSprites = ItemSprites();
    stageItems.StartColors = StartColors();
    auto& choseItems = logic.addComponent<ChoseItemCtrl>();
    choseItems.ItemStyles = ChoseStyles();
    choseItems.LockMark = Padlock();
    choseItems.ComingMark = ComingDots();
    logic.addComponent<EditItemCtrl>().ItemStyle = ItemStyle();

    auto& game = logic.addComponent<GameControl>();
    game.ShowLevel = 63;
    game.MaxLevel = 60;
    game.AdsLeast = 4;
    // The editor and its buttons only where an author can save.
    auto* resources = world.system<engine::Resources>();
    // Without a resource system, or with an empty authoring root, the flag stays false.
    game.IsDebug = resources && !resources->authoringRoot().empty();

    engine::GameObject& canvas = frame.root();
    game.StagePanel.reset(&BuildStagePanel(canvas, frame.exit));
    game.ChosePanel.reset(&BuildChosePanel(canvas));
    game.EditorPanel.reset(&BuildEditorPanel(canvas));
    game.PassPanel.reset(&BuildPassPanel(canvas));

    // The store is looked up when the exit calls this, not now, so the submission carries the
    // progress of that moment. With no store there is nothing to submit.
    frame.exit.submission = [] {
        const GameStorer* s = GameStorer::Instance.get();
        return s ? std::optional(play::Submission{s->MaxPass, s->Times()}) : std::nullopt;
    };
}
