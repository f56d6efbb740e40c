#pragma once
// The face tile of the board and of the candidate panel: a square whose
// colour is its material, a click relay (UIPanelClick) and one star marker
// per pattern cell as children "Star0", "Star1", ... in pattern order
// (row-major from the top-left).
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "games/nwbt/rules.h"

#include <string>

namespace NWBT {

// A tile of `side` canvas units with side × side markers hidden.
engine::GameObject& BuildTile(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, float side,
                              int starSide);
// Gives the tile `side` canvas units and lays its markers out for that side.
void SizeTile(engine::GameObject& tile, float side);
// Marker k shown exactly when cell k is 1; every marker hidden for a missing pattern.
void ShowPattern(engine::GameObject& tile, const Cells& pattern);
void SetMaterial(engine::GameObject& tile, engine::Color material);
// The tile's click relay, its listeners cleared.
void ClearClicks(engine::GameObject& tile);
// Replaces the tile's click listeners by one.
void SetClick(engine::GameObject& tile, std::function<void()> onClick);

}  // namespace NWBT
