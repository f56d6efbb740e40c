#pragma once
// Builders of the parts of the 黑白迭代 scene, each under the scene's canvas.
// They set the components' fields; the scene builder wires them together.
#include "engine/core/game_object.h"

namespace play {
class HubExit;
class PassPanel;
}  // namespace play

namespace hbdd {

class CreatMap;
class GameControl;
class LevelControl;
class StagePanel;

// "StagePanel": title bar (level title, home button), the running time, the
// target and play areas with their board parents, the rules and the undo,
// hint and chooser buttons; home leaves through `exit`. Fills game's board
// parents and time label.
StagePanel& BuildStage(engine::GameObject& canvas, GameControl& game, play::HubExit& exit);
// "TSPanel": the hint strip with the next-step button; hidden.
engine::GameObject& BuildHintPanel(engine::GameObject& canvas, GameControl& game);
// "GameOver": the pass panel (time line "Time/Text", next, replay and home); hidden.
play::PassPanel& BuildPassPanel(engine::GameObject& canvas, GameControl& game, StagePanel& stage);
// "TGPanel": every level passed (to the chooser, or home); hidden.
engine::GameObject& BuildAllPassedPanel(engine::GameObject& canvas, StagePanel& stage);
// "LevelPanel": the chooser, `levels` buttons in a scrolling grid; hidden.
LevelControl& BuildChooser(engine::GameObject& canvas, int levels);
// "CreatPanel": the creation tool (size entry and build, level number entry,
// load and save, a status line), building under `mapParent`; hidden.
CreatMap& BuildCreationTool(engine::GameObject& canvas, engine::GameObject& mapParent);

}  // namespace hbdd
