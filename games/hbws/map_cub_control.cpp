/*
 * Builds a block for level making and saves it as a level. CreatMap grows one cube into a row, the
 * row into a layer and the layer into the block, then numbers everything by its place in the tree,
 * so the order of children decides both names and coordinates. SaveClick goes the other way: it
 * reads the block back from the scene, adds the recorded taps as steps and hands the text on to be
 * stored.
 */
#include "games/hbws/map_cub_control.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "games/hbws/block_builder.h"
#include "games/hbws/cube_item.h"
#include "games/hbws/game_control.h"
#include "games/hbws/hbws_identity.h"
#include "games/hbws/map_star.h"

#include <algorithm>

namespace hbws {

engine::Ref<MapCubControl> MapCubControl::nInstace;

void MapCubControl::awake() {
    nInstace.reset(this);
    // Layers are square: zCount follows xCount, here and again in CreatMap, so a value set in
    // zCount alone is overwritten.
    zCount = xCount;
    // The switch is read as the component wakes, so it has to be set by then for the block to be
    // made here.
    if (isCreate) CreatMap();
}

namespace detail_tool {

// A copy of `source` under `parent`: an object of its name whose children
// are made by `build`, each placed where the original child is.
engine::GameObject& copyOf(const engine::GameObject* source, engine::GameObject& parent,
                           const MapCubControl::Builder& build) {
    engine::GameObject& copy = parent.world().createObject(source ? source->name() : "0", &parent);
    // Only the name and the children's local positions come from the source; the rest of each
    // child is whatever build makes.
    if (source)
        for (const engine::GameObject* child : source->children()) build(copy).setLocalPosition(child->localPosition());
    return copy;
}

}  // namespace detail_tool

engine::GameObject& MapCubControl::CopyRow(engine::GameObject& layer) const {
    return detail_tool::copyOf(z.get(), layer, cube);
}

engine::GameObject& MapCubControl::CopyLayer(engine::GameObject& root) const {
    return detail_tool::copyOf(x.get(), root, [this](engine::GameObject& layer) -> engine::GameObject& {
        return CopyRow(layer);
    });
}

void MapCubControl::CreatMap() {
    engine::GameObject* root = mapParent.get();
    engine::GameObject* layer0 = x.get();
    engine::GameObject* row0 = z.get();
    if (!root || !layer0 || !row0 || !cube) {
        engine::log().error("黑白无双 tool: the block's root, first layer, first row or cube is missing");
        return;
    }
    xCount = std::clamp(xCount, 1, kMaxSide);
    zCount = xCount;
    yCount = std::clamp(yCount, 1, kMaxLayers);
    engine::World::Batch batch(world());  // the block wakes once it is whole
    // The loops start at 1 because the first cube, row and layer already exist. Their order
    // matters, as each step copies what the step before completed: for 3 × 2 × 3, step 1 adds 2
    // cubes to the first row, step 2 adds 2 rows of 3, and step 3 adds one layer of 9, making 18.
    const engine::Vec3 base = layer0->localPosition();
    // 1. The cubes of the first row.
    for (int i = 1; i < zCount; ++i)
        cube(*row0).setLocalPosition({base.x, base.y, base.z + zDistance * static_cast<float>(i)});
    // 2. The rows of the first layer.
    const engine::Vec3 rowAt = row0->localPosition();
    for (int i = 1; i < xCount; ++i)
        CopyRow(*layer0).setLocalPosition({rowAt.x + xDistance * static_cast<float>(i), rowAt.y, rowAt.z});
    // 3. The layers.
    for (int i = 1; i < yCount; ++i)
        CopyLayer(*root).setLocalPosition({base.x, base.y + static_cast<float>(i * yDistance), base.z});
    // 4. Names and places.
    int l = 0;
    // Rows count along x, layers along y and cubes along z. The third cube in the second row of
    // the first layer is named "1_0_2" and gets the same numbers through InitData.
    for (engine::GameObject* layer : root->children()) {
        layer->setName(std::to_string(l));
        int r = 0;
        for (engine::GameObject* row : layer->children()) {
            row->setName(std::to_string(r));
            int c = 0;
            for (engine::GameObject* o : row->children()) {
                o->setName(std::to_string(r) + "_" + std::to_string(l) + "_" + std::to_string(c));
                if (CubeItem* item = o->getComponent<CubeItem>()) item->InitData(r, l, c);
                ++c;
            }
            ++r;
        }
        ++l;
    }
    // 5. The size, and the block comes alive as a loaded level does.
    if (MapStar* star = root->getComponent<MapStar>())
        star->mapSize = {static_cast<float>(xCount), static_cast<float>(yCount), static_cast<float>(zCount)};
    // Moves the root back by half the block's span on each axis, as MakeBlock does: 2 layers with
    // a yDistance of 2 give y = -1.
    root->setLocalPosition({-xDistance * static_cast<float>(xCount - 1) / 2,
                            -static_cast<float>(yDistance * (yCount - 1)) / 2,
                            -zDistance * static_cast<float>(zCount - 1) / 2});
    root->setActive(true);
}

void MapCubControl::Status(const std::string& text, bool fault) {
    if (fault) engine::log().warn("黑白无双 tool: {}", text);
    else engine::log().info("黑白无双 tool: {}", text);
    // The message has already gone to the log, so it is kept even when the strip has no status
    // text.
    if (engine::Text* t = statusText.get()) t->text = text;
}

bool MapCubControl::SaveClick() {
    const std::string typed = levelNumber ? levelNumber->text() : std::string();
    if (!play::ParseLevelNumber(typed)) {
        Status("关卡号须为 1 到 " + std::to_string(play::kMaxAuthoredLevel) + " 的数字", true);
        return false;
    }
    const MapStar* star = MapStar::nInstace.get();
    if (!star) {
        Status("没有可保存的方块", true);
        return false;
    }
    // The taps in effect, once each, grouped by layer.
    std::vector<CubePos> taps;
    // Names that do not parse are left out here, before the taps are reduced and turned back into
    // names.
    for (const std::string& step : star->bzSave)
        if (const auto cell = ParseCellName(step)) taps.push_back(*cell);
    std::vector<std::string> steps;
    for (const CubePos& p : TapsInEffectByLayer(taps)) steps.push_back(CellName(p));
    std::string error;
    // The level comes from the objects in the scene, not from the counts used to build them; if
    // they do not form one, the reason is shown in the strip.
    const auto level = ReadBlock(star->gameObject(), steps, error);
    if (!level) {
        Status("方块不成关卡:" + error, true);
        return false;
    }
    // Nothing is stored before the number, the star and the block have each passed their test, so
    // a save refused above leaves an existing level as it was.
    const play::AuthoredSave save =
        play::SaveAuthoredLevel(world().system<engine::Resources>(), kGame, typed, WriteLevel(*level));
    if (!save.ok) {
        Status("保存失败:" + save.path, true);
        return false;
    }
    Status("已保存 " + save.path, false);
    return true;
}

}  // namespace hbws
