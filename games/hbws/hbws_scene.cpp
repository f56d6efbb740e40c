/*
 * Assembles the scene in one pass: the shared game frame first, then the camera, the logic
 * components, the panels and last the prefabs. GameStorer and GameControl both sit on the frame's
 * logic object, and the panels built here are stored as references in GameControl, which is how
 * play code reaches them later. The level-making tool comes at the end, since it needs the canvas,
 * the logic object and the block.
 */
#include "games/hbws/hbws_scene.h"

#include "engine/render/camera.h"
#include "engine/res/resources.h"
#include "games/hbws/block_builder.h"
#include "games/hbws/block_view.h"
#include "games/hbws/game_control.h"
#include "games/hbws/game_storer.h"
#include "games/hbws/hbws_identity.h"
#include "games/hbws/hbws_panels.h"
#include "games/hbws/level_control.h"
#include "games/hbws/level_item.h"
#include "shell/play/game_frame.h"
#include "shell/play/hub_exit.h"
#include "shell/play/pass_panel.h"

using engine::GameObject;

void BuildHbwsScene(engine::World& world) {
    const play::GameFrame frame = play::BuildGameFrame(world, hbws::kGame);
    GameObject& c = frame.root();
    // The callback captures nothing: it gets the result through a static function, so it holds no
    // pointer to the GameControl added further down.
    frame.exit.submission = [] { return std::optional(hbws::GameControl::Result()); };

    // The main camera looks at the block in perspective, over a backdrop
    // that sets off white cubes and black ones alike.
    if (GameObject* cameraObject = world.find("Main Camera"))
        if (auto* camera = cameraObject->getComponent<engine::Camera>()) {
            camera->orthographic = false;
            camera->fieldOfView = 40;
            camera->backgroundColor = engine::Color::rgb(0xC5CFDA);
        }

    auto& storer = frame.logic.addComponent<hbws::GameStorer>();
    storer.GameName = "黑白无双";
    auto& game = frame.logic.addComponent<hbws::GameControl>();
    // One object serves both as GameControl's tryParen and as the parent under which the tool
    // builds its block.
    GameObject& block = world.createObject("Block");
    game.tryParen.reset(&block);
    if (GameObject* cameraObject = world.find("Main Camera")) {
        auto& view = cameraObject->addComponent<hbws::BlockView>();
        // In canvas units the area runs from -350 to 160 across and from -16 to 400 upwards.
        view.areaCentre = hbws::kViewCentre;
        view.areaSize = hbws::kViewSize;
        game.blockView.reset(&view);
    }

    hbws::BuildStage(c, game, frame.exit);
    game.tsPanel.reset(&hbws::BuildHintPanel(c, game));
    game.gameOver.reset(&hbws::BuildPassPanel(c, game).gameObject());
    game.LevelPanel.reset(&hbws::BuildChooser(c).gameObject());

    if (auto* resources = world.system<engine::Resources>()) {
        hbws::RegisterLevelPrefabs(*resources, game.MaxLevel);
        resources->registerPrefab(hbws::kLevelItemPrefab, hbws::BuildLevelItem);
        // With an authoring root the scene opens in the level-making tool.
        if (!resources->authoringRoot().empty()) hbws::BuildTool(c, frame.logic, block);
    }
}
