#pragma once
// BlockView: the perspective camera on the block. It looks down on the
// block from the front and a little to the side, and stands where the whole
// block fills the 3D view's area of the screen (beside the layer column,
// above the click panel) whatever its size. A drag on the view turns the
// camera round the block (Turn), so the cubes a big block hides inside can
// be seen; each new level starts from the first view again (ResetTurn).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace hbws {

class BlockView : public engine::Component {
public:
    std::string typeName() const override { return "BlockView"; }

    // The 3D view's area, canvas units of the 720 × 1280 screen (centre origin, y up).
    engine::Vec2 areaCentre{-95, 200};
    engine::Vec2 areaSize{520, 420};
    static constexpr float kPitch = 38;  // the first view: degrees looking down
    static constexpr float kYaw = -28;   // and turned to the side
    // How far a drag may tilt the camera: from a little below the block's
    // middle to straight down on its top layer.
    static constexpr float kLowestPitch = -20, kHighestPitch = 90;
    float pitch = kPitch;
    float yaw = kYaw;
    float margin = 1.08f;  // the distance beyond the nearest that fits, so the block has room round it

    // Places the camera so every box under `block` shows whole in the area,
    // and remembers the block for Turn.
    void Frame(const engine::GameObject& block);
    // Adds to the yaw and the pitch (within its bounds) and frames the block
    // framed last again from there, so it stays whole in the view.
    void Turn(float yawDegrees, float pitchDegrees);
    // Back to the first view (the next Frame uses it).
    void ResetTurn();

private:
    engine::Ref<const engine::GameObject> framed_;
};

}  // namespace hbws
