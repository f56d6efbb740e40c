/*
 * Fills the stage list and scrolls it to the current stage. ShowMap numbers the content's children
 * by their order, hides those past ShowLevel and lets each LevelItem choose its own look. It then
 * turns the current stage's row into a normalized scroll position.
 */
#include "games/yxmp/level_control.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "games/yxmp/game_control.h"
#include "games/yxmp/level_item.h"

#include <algorithm>

namespace yxmp {

engine::Ref<LevelControl> LevelControl::Instance;

void LevelControl::awake() { Instance.reset(this); }

void LevelControl::ShowMap() {
    const GameControl* game = GameControl::Instance.get();
    engine::GameObject* content = MapPanel.get();
    if (!game || !content) {
        engine::log().error("异行谜盘: the level list has no buttons");
        return;
    }
    const auto buttons = content->children();
    for (int i = 1; i <= static_cast<int>(buttons.size()); ++i) {
        engine::GameObject* button = buttons[static_cast<std::size_t>(i - 1)];
        button->setActive(i <= game->ShowLevel);
        if (i > game->ShowLevel) continue;
        if (LevelItem* item = button->getComponent<LevelItem>()) item->Init(i);
    }
    if (static_cast<int>(buttons.size()) < game->ShowLevel)
        engine::log().warn("异行谜盘: the level list has {} buttons for {} stages", buttons.size(), game->ShowLevel);

    // Bring the current stage's row into view, the row before it above.
    const int columns = std::max(ColCount, 1);
    // Rounds up: 65 buttons in 5 columns give 64 / 5 + 1 = 13 rows. Stage 23 lies in row 22 / 5 =
    // 4, counted from zero.
    const int rows = (game->ShowLevel - 1) / columns + 1;
    const int row = std::clamp((game->NowLevel - 1) / columns, 0, rows - 1);
    engine::GameObject* view = content->parent();
    auto* scroll = view ? view->getComponent<engine::ScrollRect>() : nullptr;
    auto* viewRect = view ? view->getComponent<engine::RectTransform>() : nullptr;
    auto* contentRect = content->getComponent<engine::RectTransform>();
    if (!scroll || !viewRect || !contentRect) return;
    const float range = contentRect->size().y - viewRect->size().y;
    // A list no taller than its view has nothing to scroll, and a zero range must not reach the
    // division below.
    if (range <= 0) return;
    const float offset = static_cast<float>(std::max(row - 1, 0)) * static_cast<float>(ItemHeight);
    // Position 1 is the top. Row 4 with a height of 134 gives an offset of 402, and the clamp
    // stops the last rows from scrolling past the end.
    scroll->setVerticalNormalizedPosition(1 - std::clamp(offset / range, 0.0f, 1.0f));
}

}  // namespace yxmp
