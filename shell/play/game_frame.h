#pragma once
// The frame every game scene starts with: the main camera, the canvas
// "Canvas" carrying the scene's analytics page timer (UmTimeTJ) and its way
// home (HubExit, which Escape also takes), and the logic object (named by the
// game, "Game" by default) carrying the play timer (TimeManager). The game
// builds its own screens on the canvas and its controllers on the logic
// object; BuildTitleBar gives a screen the shared title bar.
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "shell/play/game_identity.h"

#include <string>

class TimeManager;

namespace play {

class HubExit;

struct GameFrame {
    engine::Canvas& canvas;
    engine::GameObject& logic;
    TimeManager& timer;
    HubExit& exit;

    engine::GameObject& root() const { return canvas.gameObject(); }
};

GameFrame BuildGameFrame(engine::World& world, const GameIdentity& game, const std::string& logicName = "Game");

// "TitleBar" under `parent`: the title ("TitleBar/Title") and the home
// button ("TitleBar/HomeBtn") that leaves through `exit`.
engine::GameObject& BuildTitleBar(engine::GameObject& parent, const std::string& title, HubExit& exit);

}  // namespace play
