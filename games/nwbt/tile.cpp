/*
 * Builds the square star tiles and later changes their size, pattern, colour and click action. A
 * tile carries no record of its grid: SizeTile works the grid side out from the number of
 * children, and ShowPattern pairs child k with cell k. The markers must therefore stay the tile's
 * only children, in the order BuildTile made them.
 */
#include "games/nwbt/tile.h"

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "shell/feedback/ui_panel_click.h"
#include "shell/ui/theme.h"
#include "shell/ui/widgets.h"

namespace NWBT {

namespace detail_tile {
// Large stars, close to the tile's edge: at a glance a pattern reads as its
// shape, without looking for small marks.
constexpr float kStarFill = 0.95f;  // a marker's share of its cell
constexpr float kInset = 0.04f;     // the tile's margin around the markers, a share of the side
}  // namespace detail_tile

engine::GameObject& BuildTile(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, float side,
                              int starSide) {
    auto& square = widgets::rect(parent, name, pos, {side, side}, theme::surface);
    square.shape.shape = engine::Shape::RoundedRect;
    engine::GameObject& tile = square.gameObject();
    tile.addComponent<UIPanelClick>();
    for (int k = 0; k < starSide * starSide; ++k) {
        // The size and position here are placeholders; SizeTile lays the markers out once all of
        // them exist.
        auto& star = widgets::rect(tile, "Star" + std::to_string(k), {0, 0}, {1, 1}, theme::accent);
        star.shape.shape = engine::Shape::Star;
        // Lets a click on a star reach the tile, which holds the relay.
        star.raycastTarget = false;
        star.gameObject().setActive(false);
    }
    SizeTile(tile, side);
    return tile;
}

void SizeTile(engine::GameObject& tile, float side) {
    using namespace detail_tile;
    auto* rect = tile.getComponent<engine::RectTransform>();
    if (!rect) return;
    rect->setSize({side, side});
    if (auto* image = tile.getComponent<engine::Image>()) image->shape.cornerRadius = side * 0.12f;
    const auto markers = tile.children();
    // Finds the smallest grid that holds all the markers: 9 children give 3, and 10 would give 4.
    int starSide = 1;
    while (static_cast<std::size_t>(starSide * starSide) < markers.size()) ++starSide;
    const float inner = side * (1 - 2 * kInset), cell = inner / static_cast<float>(starSide);
    for (std::size_t k = 0; k < markers.size(); ++k) {
        const int row = static_cast<int>(k) / starSide, col = static_cast<int>(k) % starSide;
        // Positions count from the tile's centre with y upwards, so row 0 is at the top. For side
        // 100 and 3 × 3 markers, inner is 92 and a cell about 30.67; marker 5 (row 1, column 2)
        // lands at about (30.67, 0).
        const engine::Vec2 at{-inner / 2 + cell * (static_cast<float>(col) + 0.5f),
                              inner / 2 - cell * (static_cast<float>(row) + 0.5f)};
        engine::placeRect(*markers[k], at, {cell * kStarFill, cell * kStarFill});
    }
}

// Markers beyond the end of a shorter pattern are hidden too.
void ShowPattern(engine::GameObject& tile, const Cells& pattern) {
    const auto& children = tile.children();
    for (std::size_t k = 0; k < children.size(); ++k)
        children[k]->setActive(pattern && k < pattern->size() && (*pattern)[k] == 1);
}

void SetMaterial(engine::GameObject& tile, engine::Color material) {
    if (auto* image = tile.getComponent<engine::Image>()) image->setColor(material);
}

void ClearClicks(engine::GameObject& tile) {
    if (auto* relay = tile.getComponent<UIPanelClick>()) relay->OnClick().clear();
}

void SetClick(engine::GameObject& tile, std::function<void()> onClick) {
    if (auto* relay = tile.getComponent<UIPanelClick>()) {
        // Without the clear, a tile set up again would also run its earlier listeners on each
        // click.
        relay->OnClick().clear();
        relay->OnClick().add(std::move(onClick));
    }
}

}  // namespace NWBT
