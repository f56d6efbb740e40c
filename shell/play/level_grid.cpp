/*
 * Builds a scrolling grid of level buttons and repaints it from one number, the highest passed
 * level. BuildLevelGrid makes the cells in level order and gives each a press handler; Refresh
 * then sets pictures and numbers from StateOf. A press goes through Pick, which works out the
 * state at that moment and hands it to onPick, for locked levels too, so the receiver decides what
 * a locked press does.
 */
#include "shell/play/level_grid.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "shell/ui/widgets.h"

namespace play {

void LevelGrid::Refresh(int passedUpTo) {
    passedUpTo_ = passedUpTo;
    for (int level = 1; level <= Count(); ++level) {
        engine::GameObject* button = Button(level);
        // A button object that is gone is skipped, and the rest are still repainted.
        if (!button) continue;
        const LevelState state = StateOf(level);
        engine::GameObject* face = button->findChild("Image");
        if (auto* image = face ? face->getComponent<engine::Image>() : nullptr)
            image->picture = state == LevelState::Passed ? looks.passed
                             : state == LevelState::Open ? looks.open
                                                         : looks.locked;
        engine::GameObject* number = face ? face->findChild("Text") : nullptr;
        if (auto* label = number ? number->getComponent<engine::Text>() : nullptr)
            label->text = state == LevelState::Locked ? "" : std::to_string(level);
    }
}

LevelState LevelGrid::StateOf(int level) const { return StateOfLevel(level, passedUpTo_, Count()); }

engine::GameObject* LevelGrid::Button(int level) const {
    // Levels count from 1 and the vector from 0. The range is checked before the cast, because
    // level 0 would turn into a huge unsigned index.
    if (level < 1 || level > Count()) return nullptr;
    return buttons[static_cast<std::size_t>(level - 1)].get();
}

void LevelGrid::Pick(int level) {
    if (onPick) onPick(level, StateOf(level));
}

LevelGrid& BuildLevelGrid(engine::GameObject& parent, const std::string& name, int levels,
                          const LevelGridLayout& layout, LevelLooks looks) {
    // The column count is a divisor below, so it is kept at 1 or more.
    const int columns = std::max(layout.columns, 1);
    // Rounds up: 12 levels in 5 columns give (12 + 4) / 5 = 3 rows, the last one holding 2
    // buttons.
    const int rows = (levels + columns - 1) / columns;
    engine::ScrollRect& scroll = widgets::scrollList(parent, name, layout.position, layout.viewSize,
                                                     layout.top * 2 + layout.pitch * static_cast<float>(rows));
    auto& grid = scroll.gameObject().addComponent<LevelGrid>();
    grid.looks = std::move(looks);
    engine::GameObject& content = scroll.content->gameObject();
    grid.content.reset(&content);
    // The press handlers hold this Ref and not the plain reference, so a press after the grid is
    // destroyed does nothing.
    engine::Ref<LevelGrid> gridRef(grid);

    const engine::Vec2 tile{layout.tile, layout.tile};
    for (int i = 0; i < levels; ++i) {
        // Centres the columns on x = 0: with 5 columns and a pitch of 134, the first is at (0 - 2)
        // * 134 = -268 and the last at 268. Dividing as float keeps the half step of an even
        // column count.
        const float x = (static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2.0f) * layout.pitch;
        // Row centres run downwards from the top edge: with the default layout the first is at
        // -(20 + 67) = -87 and the second at -221.
        const float y = -(layout.top + layout.pitch / 2 + layout.pitch * static_cast<float>(i / columns));
        engine::GameObject& cell = widgets::node(content, "Level" + std::to_string(i + 1), {x, y}, tile);
        auto& rect = *cell.getComponent<engine::RectTransform>();
        rect.anchorAt({0.5f, 1});  // hung from the content's top edge
        rect.setAnchoredPosition({x, y});
        engine::GameObject& face = widgets::fill(cell, "Image");
        auto& image = face.addComponent<engine::Image>();
        image.picture = grid.looks.locked;
        auto& number = widgets::label(face, "Text", "", {0, 0}, tile, layout.fontSize, theme::onPrimary, true);
        number.wrap = false;
        auto& button = cell.addComponent<engine::Button>();
        button.targetGraphic.reset(&image);
        const int level = i + 1;
        button.onClick.add([gridRef, level] {
            if (LevelGrid* g = gridRef.get()) g->Pick(level);
        });
        grid.buttons.emplace_back(&cell);
    }
    return grid;
}

}  // namespace play
