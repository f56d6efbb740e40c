#pragma once
// BlockView: the perspective camera on the block. It looks down on the
// block from the front and a little to the side, and stands where the whole
// block fills the 3D view's area of the screen (beside the layer column,
// above the click panel) whatever its size.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace hbws {

class BlockView : public engine::Component {
public:
    std::string typeName() const override { return "BlockView"; }

    // The 3D view's area, canvas units of the 720 × 1280 screen (centre origin, y up).
    engine::Vec2 areaCentre{-95, 200};
    engine::Vec2 areaSize{520, 420};
    float pitch = 38;  // degrees looking down
    float yaw = -28;   // degrees turned to the side
    float margin = 1.08f;  // the distance beyond the nearest that fits, so the block has room round it

    // Places the camera so every box under `block` shows whole in the area.
    void Frame(const engine::GameObject& block);
};

}  // namespace hbws
