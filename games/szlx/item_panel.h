#pragma once
// The cell template "SZLX/Prefab/ItemPanel" every panel instantiates: a UI
// image (the cell's background) with a 2D box collider on the layer "Item",
// the line's stroke "Line" (line_stroke.h), a text child "Text", a picture
// child "Image" and the cell's ItemData.
// And the grid layout the stage, the editor and the chooser share.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace szlx {

class ItemCtrl;
class ItemData;

// The layer the cells' colliders are on.
inline constexpr const char* kItemLayer = "Item";

// Registers the template with the world's resources (once).
void RegisterItemPanel(engine::World& world);

// A new cell from the template under `parent`, bound to `ctrl`, not yet
// initialised; nullptr (logged) when the template cannot be built.
ItemData* MakeItem(engine::World& world, engine::GameObject& parent, ItemCtrl& ctrl);
// Sizes a cell (its picture and its collider) and puts it at `local` at scale 1.
void PlaceItem(ItemData& item, engine::Vec2 local, engine::Vec2 size);

// Where cell (row, column) of an xcount × ycount grid of pitch w × h lies in
// its panel: the grid centred, row 0 at the top, in whole units as laid out
// (left = w × (1 − xcount) / 2 and top = h × (ycount − 1) / 2, truncated).
engine::Vec2 GridPosition(int row, int column, int xcount, int ycount, int w, int h);
// The scale at which such a grid fits `area` (1 when it fits as it is).
float FitScale(int xcount, int ycount, int w, int h, engine::Vec2 area);

}  // namespace szlx
