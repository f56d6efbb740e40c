/*
 * Lays out the level buttons and scrolls the list to the current level. ShowMap reuses the
 * children MapPanel already has, instantiates only what is lacking and switches off any surplus,
 * so it can run again whenever the counts change. The counts come from GameControl; each button
 * then picks its own look in LevelItem::Show, which finds the pictures through Instance.
 */
#include "games/hbws/level_control.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "games/hbws/game_control.h"
#include "games/hbws/hbws_identity.h"
#include "games/hbws/level_item.h"

#include <algorithm>
#include <string>

namespace hbws {

engine::Ref<LevelControl> LevelControl::Instance;

void LevelControl::awake() { Instance.reset(this); }

void LevelControl::ShowMap() {
    engine::GameObject* panel = MapPanel.get();
    const GameControl* game = GameControl::nInstace.get();
    auto* resources = world().system<engine::Resources>();
    if (!panel || !game || !resources) return;
    const int show = std::max(game->ShowLevel, 0);
    const int columns = std::max(ColCount, 1);
    // A copy taken before any button is added: places below its size are reused, those from there
    // on are instantiated.
    std::vector<engine::GameObject*> children = panel->children();
    for (int i = 0; i < show; ++i) {
        engine::GameObject* button = i < static_cast<int>(children.size())
                                         ? children[static_cast<std::size_t>(i)]
                                         : resources->instantiate(world(), kLevelItemPrefab, panel);
        if (!button) return;  // logged by the resources
        button->setActive(true);
        button->setName("Level" + std::to_string(i + 1));
        button->setLocalScale({1, 1, 1});
        // Hung from the content's top edge, rows of ColCount centred.
        if (auto* rect = button->getComponent<engine::RectTransform>()) {
            rect->anchorAt({0.5f, 1});
            // With 5 columns and a pitch of 134, level 7 has i = 6, so column 1 and row 1: x = (1
            // - 2) × 134 = -134 and y = -134 × 1.5 = -201.
            const float x = (static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2) * ItemHeight;
            const float y = -ItemHeight * (static_cast<float>(i / columns) + 0.5f);
            rect->setAnchoredPosition({x, y});
        }
        if (LevelItem* item = button->getComponent<LevelItem>()) {
            item->value = i + 1;
            item->Show();
        }
    }
    for (std::size_t i = static_cast<std::size_t>(show); i < children.size(); ++i) children[i]->setActive(false);

    // The content as high as its rows, scrolled so the current level's row shows.
    const float h = ItemHeight * static_cast<float>((show - 1) / columns + 1);
    if (auto* rect = panel->getComponent<engine::RectTransform>()) {
        rect->sizeDelta = {rect->sizeDelta.x, h};
        engine::ScrollRect* list = scroll.get();
        const float view = list && list->viewport ? list->viewport->rect().h : h;
        // The distance from the content's top to the lower edge of the current level's row. Level
        // 12 in fives gives 3 × 134 = 402, and a view 600 high then gives y = 402 - 300 = 102.
        const float row = ItemHeight * static_cast<float>((std::max(game->NowLevel, 1) - 1) / columns + 1);
        rect->setAnchoredPosition({rect->anchoredPosition().x, row - view / 2});
        // For the first row the same sum is negative (134 - 300 = -166), hence the clamp.
        if (list) list->clampContent();
    }
}

}  // namespace hbws
