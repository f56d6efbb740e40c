/*
 * Converts between a LevelFile and a tree of block, layer, row and cube objects.
 * RegisterLevelPrefabs ties each level path to a builder that reads the file and calls BuildBlock,
 * which calls BuildCube for each cube. ReadBlock goes the other way, collecting the live cubes and
 * passing the result through WriteLevel and ParseLevel so that it meets the loading rules.
 */
#include "games/hbws/block_builder.h"

#include "engine/core/world.h"
#include "engine/render/mesh_box.h"
#include "games/hbws/cube_item.h"
#include "games/hbws/hbws_identity.h"
#include "games/hbws/map_star.h"
#include "shell/play/level_files.h"

#include <string>

namespace hbws {

engine::GameObject& BuildCube(engine::GameObject& row, const LevelCube& cube) {
    engine::GameObject& o = row.world().createObject(CellName(cube.at), &row);
    o.setLocalPosition({cube.px, cube.py, cube.pz});
    auto& box = o.addComponent<engine::MeshBox>();
    box.size = {kCubeSide, kCubeSide, kCubeSide};
    auto& item = o.addComponent<CubeItem>();
    item.InitData(cube.at.x, cube.at.y, cube.at.z);
    item.box.reset(&box);
    item.isDiscolour = cube.black;
    // The colour comes from the item's own two materials, so the box matches isDiscolour from the
    // start.
    box.setColor(cube.black ? item.bMatari : item.wMatari);
    return o;
}

engine::GameObject& BuildBlock(engine::GameObject& parent, const LevelFile& level) {
    // The batch must outlive the whole build, so it is declared before the first object is
    // created.
    engine::World::Batch batch(parent.world());  // fields first, then the components wake
    engine::GameObject& root = parent.world().createObject("CubeMap", &parent);
    root.setLocalPosition({level.x, level.y, level.z});
    root.setLocalScale({level.scale, level.scale, level.scale});
    auto& star = root.addComponent<MapStar>();
    star.mapSize = {static_cast<float>(level.mapSize.x), static_cast<float>(level.mapSize.y),
                    static_cast<float>(level.mapSize.z)};
    star.bzSave = level.bzSave;
    for (std::size_t l = 0; l < level.layers.size(); ++l) {
        // Layers and rows are given no position of their own here; each cube carries its full
        // position in the block.
        engine::GameObject& layer = parent.world().createObject(std::to_string(l), &root);
        const auto& rows = level.layers[l];
        for (std::size_t r = 0; r < rows.size(); ++r) {
            engine::GameObject& row = parent.world().createObject(std::to_string(r), &layer);
            for (const LevelCube& cube : rows[r]) BuildCube(row, cube);
        }
    }
    return root;
}

void RegisterLevelPrefabs(engine::Resources& resources, int levels) {
    for (int n = 1; n <= levels; ++n) {
        // Registration reads no file: the lambda keeps its own copy of n and loads the level each
        // time the prefab is built.
        resources.registerPrefab(
            kGame.levelPath(n), [n](engine::World& world, engine::GameObject* parent) -> engine::GameObject& {
                const auto level = play::ReadLevel<LevelFile>(world.system<engine::Resources>(), kGame, n, ParseLevel);
                if (level && parent) return BuildBlock(*parent, *level);
                return world.createObject("CubeMap", parent);
            });
    }
}

// Steps are passed in and replace whatever the MapStar stores. On failure error says why, either
// from here or from ParseLevel.
std::optional<LevelFile> ReadBlock(const engine::GameObject& root, const std::vector<std::string>& steps,
                                   std::string& error) {
    const MapStar* star = root.getComponent<MapStar>();
    if (!star) {
        error = "the block has no MapStar";
        return std::nullopt;
    }
    LevelFile level;
    const engine::Vec3 at = root.localPosition();
    level.x = at.x;
    level.y = at.y;
    level.z = at.z;
    // The format has a single scale, so x stands for all three axes, as BuildBlock sets them.
    level.scale = root.localScale().x;
    level.mapSize = {static_cast<int>(star->mapSize.x), static_cast<int>(star->mapSize.y),
                     static_cast<int>(star->mapSize.z)};
    // One layer per unit of height; max keeps a negative size from becoming a huge unsigned count.
    level.layers.resize(static_cast<std::size_t>(std::max(level.mapSize.y, 0)));
    for (const engine::GameObject* layer : root.children()) {
        for (const engine::GameObject* row : layer->children()) {
            std::vector<LevelCube> cubes;
            for (const engine::GameObject* o : row->children()) {
                const CubeItem* item = o->getComponent<CubeItem>();
                if (!item) continue;
                // The position in the block: the cube's, its row's and its layer's together.
                const engine::Vec3 p = o->localPosition() + row->localPosition() + layer->localPosition();
                cubes.push_back({{item->x, item->y, item->z}, p.x, p.y, p.z, item->isDiscolour});
            }
            // A row left without cubes is dropped rather than saved as an empty list.
            if (cubes.empty()) continue;
            // The layer is chosen by the first cube's y, not by the layer object's name or order:
            // a row whose first cube has y = 2 goes to layers[2]. The range test keeps that index
            // inside the vector.
            const int y = cubes.front().at.y;
            if (y < 0 || y >= level.mapSize.y) {
                error = "a cube lies outside the block's layers";
                return std::nullopt;
            }
            level.layers[static_cast<std::size_t>(y)].push_back(std::move(cubes));
        }
    }
    level.bzSave = steps;
    // The same checks as loading.
    return ParseLevel(WriteLevel(level), error);
}

}  // namespace hbws
