#pragma once
// The board templates map4, map6 and map8: a builder makes one board under a
// parent, as instantiating a prefab would: the root (MapControy, at the
// template's own local position) with n rows of n cells, each cell
// (ItemControy) holding one tile (ImgControy, its colour symbol "Symbol"
// under it), and MovePosition, the parent
// the tiles of a slide move under.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <string>

namespace mhxw {

class MapControy;

struct BoardTemplate {
    std::string name;          // "map4"
    int n = 4;                 // rows and cells per row
    engine::Vec2 localPosition;  // where it lies under its parent
    float pitch = 150;         // the distance between neighbouring cells
    float tileSide = 138;      // the tile drawn in a cell

    // The template of an n × n board laid out as games/mhxw/board_layout.h says.
    static BoardTemplate OfSize(int n);
};

// Makes a board of the template under `parent`; its components wake once it is complete.
MapControy& BuildBoard(engine::GameObject& parent, const BoardTemplate& board);

}  // namespace mhxw
