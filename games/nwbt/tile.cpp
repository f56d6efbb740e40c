/*
 * Builds a square with a grid of hidden star markers and later changes what it shows and what a
 * click on it does. BuildTile adds the markers in pattern order, and ShowPattern relies on that,
 * pairing child k with cell k, so another child placed among them would shift the pattern. The
 * other functions look up the component they need and do nothing when the tile lacks it.
 */
#include "games/nwbt/tile.h"

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "shell/feedback/ui_panel_click.h"
#include "shell/ui/theme.h"
#include "shell/ui/widgets.h"

namespace NWBT {

namespace detail_tile {
constexpr float kStarFill = 0.8f;  // a marker's share of its cell
constexpr float kInset = 0.12f;    // the tile's margin around the markers, a share of the side
}  // namespace detail_tile

engine::GameObject& BuildTile(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, float side,
                              int starSide) {
    using namespace detail_tile;
    auto& square = widgets::rect(parent, name, pos, {side, side}, theme::surface);
    square.shape.shape = engine::Shape::RoundedRect;
    square.shape.cornerRadius = side * 0.12f;
    engine::GameObject& tile = square.gameObject();
    tile.addComponent<UIPanelClick>();
    const float inner = side * (1 - 2 * kInset), cell = inner / static_cast<float>(starSide);
    for (int k = 0; k < starSide * starSide; ++k) {
        const int row = k / starSide, col = k % starSide;
        // Positions are measured from the tile's centre with y upwards, so later rows get a
        // smaller y. With side 100 and 3 cells a side, inner is 76, cell about 25.3, and marker 0
        // sits near (-25.3, 25.3).
        const engine::Vec2 at{-inner / 2 + cell * (static_cast<float>(col) + 0.5f),
                              inner / 2 - cell * (static_cast<float>(row) + 0.5f)};
        auto& star = widgets::rect(tile, "Star" + std::to_string(k), at, {cell * kStarFill, cell * kStarFill},
                                   theme::accent);
        star.shape.shape = engine::Shape::Star;
        // Keeps the markers from taking the pointer, so that a press on a star still counts for
        // the tile beneath.
        star.raycastTarget = false;
        star.gameObject().setActive(false);
    }
    return tile;
}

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
        // Without the clear, a tile that is given a new action would still run its earlier ones on
        // the same press.
        relay->OnClick().clear();
        relay->OnClick().add(std::move(onClick));
    }
}

}  // namespace NWBT
