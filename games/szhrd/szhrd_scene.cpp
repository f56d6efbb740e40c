#include "games/szhrd/szhrd_scene.h"

#include "games/szhrd/board_template.h"
#include "games/szhrd/data_controy.h"
#include "games/szhrd/digit_art.h"
#include "games/szhrd/game_controy.h"
#include "games/szhrd/szhrd_identity.h"
#include "games/szhrd/szhrd_panels.h"
#include "games/szhrd/ui_controly.h"
#include "shell/play/game_frame.h"

void BuildSzhrdScene(engine::World& world) {
    // Home and Escape leave through the frame's HubExit, which submits nothing:
    // the result goes to the leaderboard when a board is solved.
    const play::GameFrame frame = play::BuildGameFrame(world, szhrd::kGame);
    engine::GameObject& c = frame.root();
    engine::GameObject& backgrounds = szhrd::BuildBackgrounds(c);
    backgrounds.setSiblingIndex(0);  // drawn first, under everything

    auto& game = frame.logic.addComponent<szhrd::GameControy>();
    frame.logic.addComponent<szhrd::DataControy>();
    auto& ui = frame.logic.addComponent<szhrd::UI_COntroly>();
    szhrd::BuildTemplates(frame.logic);
    game.bgTry.reset(&backgrounds);
    game.Imgs.reset(&szhrd::BuildDigitPictures(frame.logic));

    szhrd::BuildStage(c, game, ui, frame.exit);
    szhrd::BuildSizePanel(c, game, ui);  // shown at start
    szhrd::BuildResultPanel(c, frame.exit);
}
