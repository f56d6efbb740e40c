#pragma once
// 黑白无双's rules, free of the engine: the scene (GameControl), the level
// tools (tools/hbws) and the tests all flip by this one rule.
//
// The block is X × Y × Z cubes, Y the number of layers (y = 0 the lowest),
// x and z across a layer. A tap on a layer's cell flips the cube there and
// its up to six neighbours: above and below in the next layers, left and
// right, front and back within the layer. Nothing wraps. Flipping is its own
// inverse, so the order of taps does not matter and a cube tapped twice is
// as it was.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hbws {

// The largest block played: the level-making tool's 8 × 8 cubes a layer in
// 6 layers (the scene has a layer button for each of those layers).
inline constexpr int kMaxSide = 8;
inline constexpr int kMaxLayers = 6;

struct CubePos {
    int x = 0;  // across the layer: the click panel's column
    int y = 0;  // the layer, from 0
    int z = 0;  // across the layer: the click panel's row
    bool operator==(const CubePos&) const = default;
};

struct BlockSize {
    int x = 0, y = 0, z = 0;  // y: the number of layers
    bool operator==(const BlockSize&) const = default;
    int cubes() const { return x * y * z; }
};

inline bool Inside(BlockSize size, CubePos p) {
    return p.x >= 0 && p.y >= 0 && p.z >= 0 && p.x < size.x && p.y < size.y && p.z < size.z;
}

// Calls flip(cube) for every cube a tap at `p` flips: the cube itself, then
// the one above (y + 1), below (y − 1), left (x − 1), right (x + 1), front
// (z − 1) and back (z + 1), each only inside the block. A tap outside the
// block flips nothing.
template <class Flip>
void ForEachFlipped(BlockSize size, CubePos p, Flip&& flip) {
    if (!Inside(size, p)) return;
    flip(p);
    if (p.y < size.y - 1) flip(CubePos{p.x, p.y + 1, p.z});
    if (p.y > 0) flip(CubePos{p.x, p.y - 1, p.z});
    if (p.x > 0) flip(CubePos{p.x - 1, p.y, p.z});
    if (p.x < size.x - 1) flip(CubePos{p.x + 1, p.y, p.z});
    if (p.z > 0) flip(CubePos{p.x, p.y, p.z - 1});
    if (p.z < size.z - 1) flip(CubePos{p.x, p.y, p.z + 1});
}

// A click cell's (and a stored step's) name: x, layer and z in decimal
// joined by "_" ("3_1_4").
std::string CellName(CubePos p);
// "3_1_4" → {3, 1, 4}; nullopt unless the text is three non-negative
// decimal numbers (digits only, at most four each) joined by "_".
std::optional<CubePos> ParseCellName(std::string_view name);
// The layer a step names (its second field), or nullopt when it names no cell.
std::optional<int> StepLayer(std::string_view step);

// The taps of a sequence still in effect, each once, grouped by layer: a
// cube tapped an even number of times is as it was and drops out; the rest
// go lowest layer first, in the order first tapped within a layer, so a hint
// switches layer as seldom as it can.
std::vector<CubePos> TapsInEffectByLayer(const std::vector<CubePos>& taps);
// How many times a hint walking `steps` switches the click panel's layer
// (the first step's layer counts as one).
int LayerSwitches(const std::vector<CubePos>& steps);

}  // namespace hbws
