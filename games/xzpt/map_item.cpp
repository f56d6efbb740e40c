/*
 * Paints one cell from its stored colour and the stage's current visibility. Init and Show store
 * the value and then go through Refresh, which can also be called alone when only the visibility
 * has changed.
 */
#include "games/xzpt/map_item.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "games/xzpt/stage_control.h"

namespace XZPT {

void MapItem::awake() {
    if (!image) image.reset(gameObject().getComponent<engine::Image>());
}

void MapItem::Init(int x, int y, int v) {
    xindex = x;
    yindex = y;
    Show(v);
}

void MapItem::Show(int v) {
    value = v;
    Refresh();
}

void MapItem::Refresh() {
    // Looked up here as well, so painting does not depend on awake having run first.
    if (!image) image.reset(gameObject().getComponent<engine::Image>());
    engine::Image* picture = image.get();
    const StageControl* stage = StageControl::Instance.get();
    if (!picture || !stage) return;
    if (!stage->IsShow()) {
        // Only the picture changes; value is kept, so a later Refresh can bring the colour back.
        picture->setColor(stage->HideColor);
        return;
    }
    // Testing for values below 1 first keeps a negative one from being cast to a huge index.
    if (value < 1 || static_cast<std::size_t>(value) > stage->ColorList.size()) {
        engine::log().error("旋转拼图: cell [{}, {}] has colour {}, which the colour list ({} entries) does not hold; "
                            "it is shown hidden",
                            xindex, yindex, value, stage->ColorList.size());
        picture->setColor(stage->HideColor);
        return;
    }
    picture->setColor(stage->ColorList[static_cast<std::size_t>(value - 1)]);
}

}  // namespace XZPT
