#include "games/mhxw/mhxw_scene.h"

#include "games/mhxw/board_builder.h"
#include "games/mhxw/game_controy.h"
#include "games/mhxw/mhxw_identity.h"
#include "games/mhxw/mhxw_panels.h"
#include "games/mhxw/mt_panel_control.h"
#include "shell/play/colour_symbols.h"
#include "shell/play/game_frame.h"
#include "shell/play/hub_exit.h"

void BuildMhxwScene(engine::World& world) {
    const play::GameFrame frame = play::BuildGameFrame(world, mhxw::kGame);
    engine::GameObject& c = frame.root();

    auto& game = frame.logic.addComponent<mhxw::GameControy>();
    game.nLolor = mhxw::Palette();
    game.mtColor = mhxw::HiddenColour();
    game.map4 = mhxw::BoardTemplate::OfSize(4);
    game.map6 = mhxw::BoardTemplate::OfSize(6);
    game.map8 = mhxw::BoardTemplate::OfSize(8);
    game.hubExit.reset(&frame.exit);

    // Drawn in this order: the menu covers the play area, the title bar's
    // home button stays over the menu, the result panel covers everything.
    mhxw::BuildTimeBox(c, game);
    mhxw::BuildBoardArea(c, game);
    mhxw::BuildPracticePanel(c, game);
    game.mtPanel.reset(&mhxw::BuildBlindPanel(c));
    mhxw::BuildMenu(c, game);
    play::AddColourSymbolsSwitch(play::BuildTitleBar(c, "摸黑校位", frame.exit));
    mhxw::BuildOverPanel(c, game);
}
