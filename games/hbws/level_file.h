#pragma once
// The 黑白无双 level file: one block as the level prefab builds it (the
// root's place and scale, its size, its layers of rows of cubes with their
// positions and colours) and its stored solution, the names of the click
// cells to tap in order (MapStar.bzSave). JSON; README.md describes it.
//
// Reading checks everything the block needs (every cube of the size once,
// in its own layer; x and z sizes equal; no more layers than the scene has
// layer buttons; finite numbers; every step naming a cube of the block), so
// a parsed level can be built and played without further checks.
#include "games/hbws/rules.h"

#include <optional>
#include <string>
#include <vector>

namespace hbws {

// Spacing of the level-making tool's block, world units: rows along x and
// cubes along z 1.01 apart, layers 2 apart (so the layers stand apart).
inline constexpr float kRowDistance = 1.01f;   // xDistance
inline constexpr float kCubeDistance = 1.01f;  // zDistance
inline constexpr int kLayerDistance = 2;       // yDistance

struct LevelCube {
    CubePos at;                  // CubeItem x, y, z
    float px = 0, py = 0, pz = 0;  // its local position in the block
    bool black = false;          // CubeItem.isDiscolour
};

struct LevelFile {
    float x = 0, y = 0, z = 0;  // the root's local position under its parent
    float scale = 1;            // its uniform local scale
    BlockSize mapSize;          // MapStar.mapSize
    // layers[L] holds the rows of layer L, each row its cubes.
    std::vector<std::vector<std::vector<LevelCube>>> layers;
    std::vector<std::string> bzSave;  // MapStar.bzSave: click cell names, in order

    // The cube at a position (nullptr when there is none).
    const LevelCube* cubeAt(CubePos p) const;
    // Every black cube.
    std::vector<CubePos> blackCubes() const;
    // The steps as positions (every step of a parsed level names a cube).
    std::vector<CubePos> steps() const;
};

// Parses a level text; nullopt with `error` set (a sentence naming what is
// wrong) when it is not a valid level.
std::optional<LevelFile> ParseLevel(const std::string& text, std::string& error);
// The level as JSON text, readable by ParseLevel.
std::string WriteLevel(const LevelFile& level);

// A block of `size` laid out as the level-making tool lays it out (row x at
// kRowDistance × x, cube z at kCubeDistance × z, layer y at kLayerDistance
// × y), all white, its centre on its parent's origin, scale 1, no steps.
LevelFile MakeBlock(BlockSize size);

}  // namespace hbws
