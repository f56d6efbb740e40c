#pragma once
// Builders of the parts of the 黑白无双 scene, each under the scene's
// canvas (or, for the block, the world). They set the components' fields;
// the scene builder wires them together.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace play {
class HubExit;
class PassPanel;
}  // namespace play

namespace hbws {

class GameControl;
class LevelControl;
class MapCubControl;
class xsControl;

// Where the 3D view shows on the screen (canvas units, centre origin, y up).
inline constexpr engine::Vec2 kViewCentre{-95, 184};
inline constexpr engine::Vec2 kViewSize{510, 400};

// "StagePanel": a frame around the 3D view and the view's drag surface
// ("View", turning the block), the title bar (level title, home), the rule
// line ("Rules"), the time, the hint and chooser buttons, the layer column
// and the click area. Fills game's title, time and click panel.
engine::GameObject& BuildStage(engine::GameObject& canvas, GameControl& game, play::HubExit& exit);
// "TSPanel": the hint strip, its text and the next-step button; hidden.
engine::GameObject& BuildHintPanel(engine::GameObject& canvas, GameControl& game);
// "GameOver": the pass panel (time line "Time/Text", next, replay and home); hidden.
play::PassPanel& BuildPassPanel(engine::GameObject& canvas, GameControl& game);
// "LevelPanel": the chooser, its buttons made as it opens; hidden.
LevelControl& BuildChooser(engine::GameObject& canvas);
// The level-making tool's block under `blockParent` and its strip
// "ToolPanel" on the canvas (level number, load, save, status); the tool
// component goes on `logic`, switched on.
MapCubControl& BuildTool(engine::GameObject& canvas, engine::GameObject& logic, engine::GameObject& blockParent);

}  // namespace hbws
