/*
 * Assembles the objects common to game scenes and hands them back as references for the game to
 * build on. The references in GameFrame own nothing, so they must not be used after the scene's
 * objects are gone.
 */
#include "shell/play/game_frame.h"

#include "analytics/um_time_tj.h"
#include "engine/core/world.h"
#include "shell/hub/hub_scene.h"
#include "shell/play/hub_exit.h"
#include "shell/play/member_action.h"
#include "shell/timer/time_manager.h"
#include "shell/ui/widgets.h"

namespace play {

GameFrame BuildGameFrame(engine::World& world, const GameIdentity& game, const std::string& logicName) {
    BuildMainCamera(world);
    engine::Canvas& canvas = engine::createCanvas(world, "Canvas", 0);
    engine::GameObject& c = canvas.gameObject();
    c.addComponent<UmTimeTJ>();
    auto& exit = c.addComponent<HubExit>();
    // HubExit passes this number to the leaderboard; left unset it would stay 0.
    exit.gameNumber = game.number();
    engine::GameObject& logic = world.createObject(logicName, &c);
    auto& timer = logic.addComponent<TimeManager>();
    return {canvas, logic, timer, exit};
}

engine::GameObject& BuildTitleBar(engine::GameObject& parent, const std::string& title, HubExit& exit) {
    // The button runs the same Leave as Escape, so its guard against a second exit covers both.
    return widgets::titleBar(parent, title, MemberAction(exit, &HubExit::Leave));
}

}  // namespace play
