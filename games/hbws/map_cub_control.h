#pragma once
// MapCubControl: the level-making tool. With isCreate set (the program runs
// with an authoring root) the scene builds an all-white block of xCount ×
// zCount cubes in yCount layers instead of loading a level; every tap is
// recorded as a solution step in the block's MapStar. The save button
// writes the block as level n ("Gamehbws/CubeMap<n>.json" under the
// authoring root, n typed as digits only), keeping each cell tapped an odd
// number of times once, grouped by layer.
//
// The engine copies no objects: the first row `z` of the first layer `x`
// starts with one cube, and the copies of cubes, rows and layers are made
// by builder functions that build the same again.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "shell/play/level_files.h"

#include <functional>
#include <string>

namespace hbws {

class MapCubControl : public engine::Component {
public:
    static engine::Ref<MapCubControl> nInstace;

    using Builder = std::function<engine::GameObject&(engine::GameObject& parent)>;

    std::string typeName() const override { return "MapCubControl"; }

    engine::Ref<engine::GameObject> mapParent;  // the block's root (MapStar); inactive until built
    engine::Ref<engine::GameObject> x;          // the first layer
    engine::Ref<engine::GameObject> z;          // the first row of the first layer
    Builder cube;   // a white cube under a row
    int xCount = 8, zCount = 8, yCount = 6;  // rows a layer, cubes a row, layers
    float xDistance = 1.01f, zDistance = 1.01f;
    int yDistance = 2;
    bool isCreate = false;

    engine::Ref<engine::InputField> levelNumber;  // the level to save as
    engine::Ref<engine::Text> statusText;         // what the last save did

    void CreatMap();
    // Writes the block; false (the reason in the status line and the log)
    // when the number is not a level number, there is no block or the file
    // cannot be written.
    bool SaveClick();

    // A copy of row `z` (its cubes, as many as it has) under `layer`.
    engine::GameObject& CopyRow(engine::GameObject& layer) const;
    // A copy of layer `x` (its rows) under `root`.
    engine::GameObject& CopyLayer(engine::GameObject& root) const;

protected:
    void awake() override;

private:
    void Status(const std::string& text, bool fault);
};

}  // namespace hbws
