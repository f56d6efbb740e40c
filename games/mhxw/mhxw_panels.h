#pragma once
// Builders of the parts of the 摸黑校位 scene, each under the scene's canvas.
// They set the components' fields; the scene builder wires them together.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <vector>

namespace mhxw {

class GameControy;
class MTPanelControl;
class OverControl;

// The colours of a board, easy to tell apart (nLolor), and the hidden grey (mtColor).
std::vector<engine::Color> Palette();
engine::Color HiddenColour();

// "TimeBox": the caption 用时 and the running time "timeTxt".
void BuildTimeBox(engine::GameObject& canvas, GameControy& game);
// "BoardBack", the card behind the boards, and "mapParent" over it.
void BuildBoardArea(engine::GameObject& canvas, GameControy& game);
// "csPanel": the practice strip (the rule and the way back to the menu); hidden.
void BuildPracticePanel(engine::GameObject& canvas, GameControy& game);
// "mtPanel": the blind-push panel, "mpckImgPanel" (start) and "yxPanel" (submit, peek); hidden.
MTPanelControl& BuildBlindPanel(engine::GameObject& canvas);
// "StarPanel": the mode menu with the five choices; hidden.
void BuildMenu(engine::GameObject& canvas, GameControy& game);
// "OverPanel": the result panel (titlTxt, timeTxt, phTxt, return, home); hidden.
OverControl& BuildOverPanel(engine::GameObject& canvas, GameControy& game);

}  // namespace mhxw
