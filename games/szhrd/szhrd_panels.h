#pragma once
// Builders of the scene's parts: the backgrounds "BGPanel" (bg3 … bg8), the
// stage (the kit's title bar, the clock, the board parent "GZPanel", the
// restart and sizes buttons), the size-choice panel "BtnsPanel" and the
// result panel "GameOver".
#include "engine/core/game_object.h"

namespace play {
class HubExit;
}

namespace szhrd {

class GameControy;
class GameOverControy;
class TimerControy;
class UI_COntroly;

engine::GameObject& BuildBackgrounds(engine::GameObject& canvas);
// The stage; gives `game` its board parent and `timer` its label.
engine::GameObject& BuildStage(engine::GameObject& canvas, GameControy& game, UI_COntroly& ui, play::HubExit& exit);
engine::GameObject& BuildSizePanel(engine::GameObject& canvas, GameControy& game, UI_COntroly& ui);
// The result panel; its home button leaves through `exit`.
GameOverControy& BuildResultPanel(engine::GameObject& canvas, play::HubExit& exit);

}  // namespace szhrd
