#pragma once
// The level prefab: builds a board object from a level file. The root "Map"
// sits at the level's local position and scale and carries a MapData with
// the stored solution; its children are the rows "HItem", whose children
// are the cells (named "x_y" by lItemControy.InitData), each an image with a
// button and an lItemControy holding its position and colour.
#include "engine/core/game_object.h"
#include "games/hbdd/level_file.h"

namespace hbdd {

// The cell's square, a little smaller than the pitch so the cells stand apart.
inline constexpr float kCellSize = 116;

// The target board shows the level's colours and takes no taps; a play board
// starts all white and takes them.
enum class BoardKind { Target, Play };

engine::GameObject& BuildBoard(engine::GameObject& parent, const LevelFile& level, BoardKind kind);

// The board under `parent` that is not on its way out (a board replaced in
// this frame is destroyed only at its end), or nullptr.
engine::GameObject* LiveBoard(const engine::GameObject* parent);

// The board as a level file: its place and scale, its rows and cells as
// they are now, and `solution`. Cells without an lItemControy are skipped.
LevelFile ReadBoard(const engine::GameObject& board, std::vector<CellPos> solution);

}  // namespace hbdd
