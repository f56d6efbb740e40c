/*
 * Supplies grid cells and the arithmetic that lays them out. RegisterItemPanel hands the builder
 * to the world's resources, and must have run before MakeItem can instantiate a cell by the
 * template's name and bind its presenter; PlaceItem then sizes and positions it. GridPosition and
 * FitScale are pure functions that touch no cell.
 */
#include "games/szlx/item_panel.h"

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/res/resources.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "games/szlx/item_data.h"
#include "games/szlx/line_stroke.h"
#include "games/szlx/szlx_identity.h"
#include "shell/ui/theme.h"

#include <algorithm>

namespace szlx {

namespace detail_item_panel {

constexpr float kCellSide = 92;  // drawn; the collider covers the whole pitch

engine::GameObject& buildItemPanel(engine::World& world, engine::GameObject* parent) {
    engine::GameObject& cell = world.createObject("ItemPanel", parent);
    // Set before the stroke is built, because BuildLineStroke copies the cell's layer to its own
    // objects.
    cell.setLayer(world.addLayer(kItemLayer));
    engine::placeRect(cell, {0, 0}, {kCellSide, kCellSide});
    cell.addComponent<engine::Image>();
    auto& collider = cell.addComponent<engine::BoxCollider2D>();
    collider.size = {kCellSide, kCellSide};
    // First of the children: drawn over the tile, under the number.
    BuildLineStroke(world, cell);

    engine::GameObject& text = world.createObject("Text", &cell);
    engine::placeRect(text, {0, 0}, {kCellSide, kCellSide}).stretch();
    auto& label = text.addComponent<engine::Text>();
    label.setColor(theme::ink);
    label.bold = true;
    label.wrap = false;
    label.minFontSize = 12;

    engine::GameObject& picture = world.createObject("Image", &cell);
    engine::placeRect(picture, {0, 0}, {30, 50});
    picture.addComponent<engine::Image>().raycastTarget = false;
    picture.setActive(false);

    // Added last, when both children exist to be referenced; presenters reach the text and the
    // picture through these two references.
    auto& data = cell.addComponent<ItemData>();
    data.ItemShow.reset(&label);
    data.ItemImage.reset(picture.getComponent<engine::Image>());
    return cell;
}

}  // namespace detail_item_panel

void RegisterItemPanel(engine::World& world) {
    auto* resources = world.system<engine::Resources>();
    // The check makes repeated calls harmless. Without a resources system nothing is registered,
    // and MakeItem later logs and returns nullptr.
    if (resources && !resources->hasPrefab(kItemPrefab)) resources->registerPrefab(kItemPrefab, detail_item_panel::buildItemPanel);
}

ItemData* MakeItem(engine::World& world, engine::GameObject& parent, ItemCtrl& ctrl) {
    auto* resources = world.system<engine::Resources>();
    engine::GameObject* cell = resources ? resources->instantiate(world, kItemPrefab, &parent) : nullptr;
    ItemData* data = cell ? cell->getComponent<ItemData>() : nullptr;
    if (!data) {
        engine::log().error("数字连线: the cell template {} cannot be built", kItemPrefab);
        return nullptr;
    }
    data->ItemCtrl.reset(&ctrl);
    return data;
}

void PlaceItem(ItemData& item, engine::Vec2 local, engine::Vec2 size) {
    engine::GameObject& cell = item.gameObject();
    cell.setActive(true);
    cell.setLocalScale({1, 1, 1});
    if (auto* rect = cell.getComponent<engine::RectTransform>()) rect->setSize(size);
    // Picture and collider get the same size, so the area that takes a press follows whatever size
    // the caller passes.
    if (auto* collider = cell.getComponent<engine::BoxCollider2D>()) collider->size = size;
    if (auto* rect = cell.getComponent<engine::RectTransform>()) rect->setAnchoredPosition(local);
    else cell.setLocalPosition({local.x, local.y, 0});
}

engine::Vec2 GridPosition(int row, int column, int xcount, int ycount, int w, int h) {
    // The product is formed before halving: 4 columns of pitch 100 give -300 / 2 = -150, so the
    // centres lie at -150, -50, 50 and 150. Halving (1 - xcount) first would truncate -3 / 2 to -1
    // and shift the grid.
    const int left = w * (1 - xcount) / 2;
    const int top = h * (ycount - 1) / 2;
    return {static_cast<float>(left + column * w), static_cast<float>(top - row * h)};
}

float FitScale(int xcount, int ycount, int w, int h, engine::Vec2 area) {
    if (xcount <= 0 || ycount <= 0 || w <= 0 || h <= 0) return 1;
    // The tighter direction decides, and 1 caps it so small grids aren't enlarged: 8 × 8 cells of
    // pitch 100 in 660 × 760 give min(1, 0.825, 0.95) = 0.825.
    return std::min({1.0f, area.x / static_cast<float>(xcount * w), area.y / static_cast<float>(ycount * h)});
}

}  // namespace szlx
