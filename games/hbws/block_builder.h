#pragma once
// The level prefab: builds a block object from a level file. The root
// "CubeMap" sits at the level's local position and scale and carries a
// MapStar with the size and the stored solution; its children are the
// layers (named 0, 1, …), theirs the rows (named 0, 1, …), theirs the cubes
// (named x_y_z), each a box (MeshBox) with a CubeItem holding its place and
// colour. And back: a live block as a level file, for the tool's save.
#include "engine/core/game_object.h"
#include "engine/res/resources.h"
#include "games/hbws/level_file.h"

#include <optional>

namespace hbws {

// A cube's box, a little smaller than the spacing so the cubes stand apart.
inline constexpr float kCubeSide = 0.9f;

// One cube under `row` at `at`, its CubeItem set to `cube` (not yet awake).
engine::GameObject& BuildCube(engine::GameObject& row, const LevelCube& cube);
// The block of `level` under `parent`.
engine::GameObject& BuildBlock(engine::GameObject& parent, const LevelFile& level);

// Registers the prefabs "Gamehbws/CubeMap1" … "CubeMap<levels>": each reads
// its level file (a missing or broken one is logged and builds an empty
// "CubeMap" with no MapStar, so no block comes alive).
void RegisterLevelPrefabs(engine::Resources& resources, int levels);

// The block under `root` (a MapStar's object) as a level file: its place,
// scale and size, every cube's position in the block and colour as they
// are now, and `steps`; nullopt when it does not make a valid level.
std::optional<LevelFile> ReadBlock(const engine::GameObject& root, const std::vector<std::string>& steps,
                                   std::string& error);

}  // namespace hbws
