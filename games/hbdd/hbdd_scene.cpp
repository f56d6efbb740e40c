/*
 * Assembles the scene on the shared game frame: the logic components first, then the panels, whose
 * roots are stored in GameControl so that it can reach them. The stage comes before the other
 * panels because it supplies the play-board parent and the StagePanel they take. The authoring
 * root decides at the end whether the creation tool is open and can be toggled.
 */
#include "games/hbdd/hbdd_scene.h"

#include "engine/res/resources.h"
#include "games/hbdd/creat_map.h"
#include "games/hbdd/game_control.h"
#include "games/hbdd/hbdd_identity.h"
#include "games/hbdd/hbdd_panels.h"
#include "games/hbdd/level_control.h"
#include "games/hbdd/map_controy.h"
#include "games/hbdd/stage_panel.h"
#include "shell/core/game_config.h"
#include "shell/feedback/ui_multi_click.h"
#include "shell/play/game_frame.h"
#include "shell/play/hub_exit.h"
#include "shell/play/pass_panel.h"

using engine::GameObject;

namespace hbdd {
namespace {

// The authoring switch: five quick taps on the level title open or close the
// creation tool. Only present while the program runs with an authoring root.
void AddAuthoringSwitch(hbdd::StagePanel& stage, hbdd::CreatMap& tool) {
    engine::Text* title = stage.nText.get();
    if (!title) return;
    // The title has to accept raycasts, or taps would pass it by and the click counter would never
    // see them.
    title->raycastTarget = true;
    GameObject& o = title->gameObject();
    o.addComponent<engine::Button>();
    auto& taps = o.addComponent<UIMultiClick>();
    taps.ClickCount = 5;
    engine::Ref<hbdd::CreatMap> toolRef(tool);
    taps.OnMultiClick.add([toolRef] {
        // Reads the tool's own active flag at each trigger, so the switch stays right even if
        // other code has shown or hidden the tool.
        if (hbdd::CreatMap* t = toolRef.get()) t->ShowTool(!t->gameObject().activeSelf());
    });
}

}  // namespace
}  // namespace hbdd

void BuildHbddScene(engine::World& world) {
    const play::GameFrame frame = play::BuildGameFrame(world, hbdd::kGame);
    GameObject& c = frame.root();
    // Evaluated when called, not now, so it reports the progress saved by then. It captures
    // nothing, as Result is static and reads stored progress.
    frame.exit.submission = [] { return std::optional(hbdd::StagePanel::Result()); };

    frame.logic.addComponent<hbdd::MapControy>();
    auto& game = frame.logic.addComponent<hbdd::GameControl>();

    hbdd::StagePanel& stage = hbdd::BuildStage(c, game, frame.exit);
    game.tsPanel.reset(&hbdd::BuildHintPanel(c, game));
    // Dereferences game.playMap, which BuildStage has filled above; moving this line before it
    // would dereference an empty Ref.
    hbdd::CreatMap& tool = hbdd::BuildCreationTool(c, *game.playMap);
    game.Creatpanel.reset(&tool.gameObject());
    game.nLevelControl.reset(&hbdd::BuildChooser(c, GameConfig::maxLeve));
    game.gameOver.reset(&hbdd::BuildPassPanel(c, game, stage).gameObject());
    game.tgPanel.reset(&hbdd::BuildAllPassedPanel(c, stage));

    // With an authoring root the scene opens in the creation tool.
    auto* resources = world.system<engine::Resources>();
    if (resources && !resources->authoringRoot().empty()) {
        tool.gameObject().setActive(true);
        hbdd::AddAuthoringSwitch(stage, tool);
    }
}
