#include "games/nwbt/nwbt_scene.h"

#include "games/nwbt/btn_script.h"
#include "games/nwbt/cube_controy.h"
#include "games/nwbt/data_handler.h"
#include "games/nwbt/map_control.h"
#include "games/nwbt/nwbt_identity.h"
#include "games/nwbt/nwbt_panels.h"
#include "games/nwbt/opt_control.h"
#include "games/nwbt/ts_panel.h"
#include "shell/play/game_frame.h"
#include "shell/play/hub_exit.h"

void BuildNwbtScene(engine::World& world) {
    const play::GameFrame frame = play::BuildGameFrame(world, NWBT::kGame);
    engine::GameObject& c = frame.root();

    engine::GameObject& logic = frame.logic;
    auto& data = logic.addComponent<NWBT::DataHandler>();
    auto& map = logic.addComponent<NWBT::MapControl>();
    auto& opts = logic.addComponent<NWBT::OptControl>();
    auto& cube = logic.addComponent<NWBT::CubeControy>();
    auto& panels = logic.addComponent<NWBT::TSPanel>();
    auto& buttons = logic.addComponent<NWBT::BtnScript>();
    buttons.hubExit.reset(&frame.exit);

    // The tiles are made for the generator's values as they stand here (its
    // defaults); DataHandler checks them once it is created.
    NWBT::BuildTopBar(c, buttons);
    NWBT::BuildDemoButtons(c, buttons);
    NWBT::BuildBoard(c, map, data.MrowCount, data.McolCount, data.StarRCount);
    NWBT::BuildOptions(c, opts, data.MoptCount, data.StarRCount);
    NWBT::BuildControls(c, buttons);
    NWBT::BuildHintMarker(c);
    NWBT::BuildPanels(c, panels, buttons);
    // Last, so its home button stays on top of every panel.
    play::BuildTitleBar(c, "女娲补天", frame.exit);
    NWBT::BuildCubeView(world, cube, data.StarRCount);
    NWBT::BuildDemoCube(world);
}
