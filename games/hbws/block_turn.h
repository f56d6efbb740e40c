#pragma once
// BlockTurn: on the 3D view's drag surface, it turns the block as a finger
// drags across it: sideways turns it round (the front follows the finger),
// up and down tilts it (a drag down shows more of the top), as a hand would
// turn a real block. A tap does nothing; only the click panel flips cubes.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace hbws {

class BlockView;

class BlockTurn : public engine::Component {
public:
    std::string typeName() const override { return "BlockTurn"; }
    unsigned pointerEvents() const override { return engine::kPointerDrag; }

    // Degrees a drag of one canvas unit turns: a drag across the view (510)
    // turns the block about half round.
    static constexpr float kDegreesPerUnit = 0.35f;

    engine::Ref<BlockView> view;

    void onDrag(const engine::PointerEvent& event) override;
};

}  // namespace hbws
