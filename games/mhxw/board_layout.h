#pragma once
// Where the boards lie on the 720 × 1280 canvas (canvas units, origin at the
// centre, y up), free of the engine: the board templates are built from it,
// and tools/mhxw turns the solver's slides into script drags with it.
#include "games/mhxw/rules.h"

namespace mhxw {

// The centre of every board on the canvas.
inline constexpr float kBoardX = 0;
inline constexpr float kBoardY = 0;

// The distance between neighbouring cells, and the tile drawn in a cell.
inline constexpr float CellPitch(int n) { return n <= 4 ? 150.0f : n <= 6 ? 104.0f : 78.0f; }
inline constexpr float TileSide(int n) { return CellPitch(n) - (n <= 4 ? 12.0f : n <= 6 ? 9.0f : 7.0f); }

struct CanvasPoint {
    float x = 0;
    float y = 0;
};

// A cell's centre relative to the board's centre (row 0 at the top).
inline constexpr CanvasPoint CellOffset(int n, CellPos p) {
    const float mid = (static_cast<float>(n) - 1) / 2;
    return {(static_cast<float>(p.x) - mid) * CellPitch(n), (mid - static_cast<float>(p.y)) * CellPitch(n)};
}

// A cell's centre in the reference pixels scripts use (x right, y down from the top-left).
inline constexpr CanvasPoint CellScriptPoint(int n, CellPos p) {
    const CanvasPoint o = CellOffset(n, p);
    return {360 + kBoardX + o.x, 640 - (kBoardY + o.y)};
}

}  // namespace mhxw
