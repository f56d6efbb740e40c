#pragma once
// Builders of the screens of the 旋转拼图 scene, each under the scene's
// canvas. They set the components' fields; the scene builder wires them.
#include "engine/core/game_object.h"

namespace XZPT {

class GameControl;
class LevelControl;
class PassControl;
class StageControl;

// "LevelPanel": the mode list, title bar (home) and six mode buttons with
// their best times; hidden.
LevelControl& BuildModeList(engine::GameObject& canvas, GameControl& game);
// "StagePanel": title bar (title, home), the mode-list button, and one board
// screen per size ("Map4Panel", "Map6Panel", "Map8Panel") with the goal, the
// board, its rotate buttons, the clock, the blind-mode buttons and the turn
// animation; fills the stage's fields and colours; hidden.
engine::GameObject& BuildStage(engine::GameObject& canvas, StageControl& stage);
// "PassPanel": the play kit's pass panel with the time line "用时：t秒",
// next, replay, home and a button that hides it; hidden.
PassControl& BuildPassPanel(engine::GameObject& canvas);

}  // namespace XZPT
