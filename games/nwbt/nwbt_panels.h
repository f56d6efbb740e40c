#pragma once
// Builders of the parts of the 女娲补天 scene. They set the components'
// fields; the scene builder (nwbt_scene.cpp) wires them together.
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace NWBT {

class BtnScript;
class MapControl;
class OptControl;
class TSPanel;
class CubeControy;

// Where the 3D models sit: canvas units of the reference resolution, and the
// main camera's world units for them (the camera shows 10 units of 1280).
inline constexpr float kCanvasPerWorld = 128;

// "TopBar": the running time ("Time/Text") and the challenge progress
// ("TZPanel/ProgressText/Text", hidden).
void BuildTopBar(engine::GameObject& canvas, BtnScript& buttons);
// "Board/MapPanel": rows × columns tiles for MapControl.
void BuildBoard(engine::GameObject& canvas, MapControl& map, int rows, int cols, int starSide);
// "Options/OptPanel": the candidate tiles for OptControl (hidden).
void BuildOptions(engine::GameObject& canvas, OptControl& opts, int count, int starSide);
// "Controls": new puzzle, fill again, submit.
void BuildControls(engine::GameObject& canvas, BtnScript& buttons);
// "Demo": the unfolding demonstration's two buttons.
void BuildDemoButtons(engine::GameObject& canvas, BtnScript& buttons);
// "HintMarker": the pulsing ring of TSAnima over the first hole.
void BuildHintMarker(engine::GameObject& canvas);
// "StartPanel", "GGPanel" and "OverPanel" (all hidden) for TSPanel.
void BuildPanels(engine::GameObject& canvas, TSPanel& panels, BtnScript& buttons);
// The puzzle's cube "CubeView/CubeForm", turned by dragging, painted by `cube`.
void BuildCubeView(engine::World& world, CubeControy& cube, int starSide);
// The demonstration cube "ZKCube" and its angle marker under the main camera.
void BuildDemoCube(engine::World& world);

}  // namespace NWBT
