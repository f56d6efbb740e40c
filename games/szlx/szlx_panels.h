#pragma once
// Builders of the four panels of the 数字连线 scene, each under the scene's
// canvas. They set the components' fields; the scene builder wires the
// panels into GameControl.
#include "engine/core/game_object.h"

namespace play {
class HubExit;
}  // namespace play

namespace szlx {

// "StagePanel": title bar (level title, home), the map panel "MapPanel" the
// grid is built under, the reset, chooser and editor buttons and the guide
// hand; with its StageControl.
engine::GameObject& BuildStagePanel(engine::GameObject& canvas, play::HubExit& exit);
// "ChosePanel": title, back and new-level buttons, the scrolling
// "MapPanel/GridPanel"; with ChoseControl and ChoseCreater; hidden.
engine::GameObject& BuildChosePanel(engine::GameObject& canvas);
// "PassPanel": the play kit's pass panel (time line, next, replay, home)
// with a hide button; with PassControl; hidden.
engine::GameObject& BuildPassPanel(engine::GameObject& canvas);
// "EditorPanel": title, the map panel, size entries and create, the value
// panel "GridsetPanel", save, try, back and a status line; with EditControl; hidden.
engine::GameObject& BuildEditorPanel(engine::GameObject& canvas);

}  // namespace szlx
