#pragma once
// Builders of the 异行谜盘 screens under the scene's canvas. They set the
// components' fields; the scene builder wires them to GameControl.
#include "engine/core/game_object.h"

namespace play {
class HubExit;
}  // namespace play

namespace yxmp {

class EditControl;
class GameControl;
class LevelControl;
class PassControl;
class StageControl;

// "StagePanel": title bar (title, home), the rules line, the board area with
// MapPanel (the swipe detector), the level list and editor buttons (the
// editor's only with an authoring root).
StageControl& BuildStagePanel(engine::GameObject& canvas, play::HubExit& exit, bool withEditor);
// "LevelPanel": the level list of `buttons` stages and its close button; hidden.
LevelControl& BuildLevelPanel(engine::GameObject& canvas, int buttons, int columns);
// "PassPanel": the time line, next, replay, home and close; hidden.
PassControl& BuildPassPanel(engine::GameObject& canvas);
// "EditorPanel": the editor's board, size, value and stage-number entries,
// its buttons and status line; hidden.
EditControl& BuildEditorPanel(engine::GameObject& canvas);

}  // namespace yxmp
