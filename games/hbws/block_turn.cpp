#include "games/hbws/block_turn.h"

#include "engine/ui/event_system.h"
#include "games/hbws/block_view.h"

namespace hbws {

void BlockTurn::onDrag(const engine::PointerEvent& event) {
    BlockView* camera = view.get();
    if (!camera) return;
    // A larger yaw takes the camera round to the block's left, so its front
    // goes right with the finger; canvas y is up, and a drag down looks further down.
    camera->Turn(event.canvasDelta.x * kDegreesPerUnit, -event.canvasDelta.y * kDegreesPerUnit);
}

}  // namespace hbws
