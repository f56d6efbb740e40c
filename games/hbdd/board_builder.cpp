/*
 * Converts between a LevelFile and a tree of board, row and cell objects. BuildBoard() creates the
 * tree, giving each cell its position and, on a target board, its colour; ReadBoard() goes the
 * other way and collects the cells' present state. LiveBoard() finds the board to work on while a
 * replaced one may still hang under the same parent.
 */
#include "games/hbdd/board_builder.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "games/hbdd/l_item_controy.h"
#include "games/hbdd/map_data.h"
#include "shell/ui/widgets.h"

namespace hbdd {

namespace {

void buildCell(engine::GameObject& row, const LevelCell& cell, BoardKind kind) {
    engine::GameObject& o = widgets::node(row, "LItem", {cell.px, cell.py}, {kCellSize, kCellSize});
    auto& image = o.addComponent<engine::Image>();
    image.shape.shape = engine::Shape::RoundedRect;
    image.shape.cornerRadius = 18;
    image.outlineWidth = 3;
    image.outlineColor = engine::Color::rgb(0x2B2D42, 0.18f);
    auto& button = o.addComponent<engine::Button>();
    button.targetGraphic.reset(&image);
    auto& item = o.addComponent<lItemControy>();
    item.cellImage.reset(&image);
    item.cellButton.reset(&button);
    item.InitData({static_cast<float>(cell.at.x), static_cast<float>(cell.at.y)});
    // A target board still gets buttons and handlers, but its cells are set not clickable.
    item.SetClickable(kind == BoardKind::Play);
    // The stored colour is applied to the target board alone; a play cell goes through InitClick()
    // and ignores cell.black.
    if (kind == BoardKind::Play) item.InitClick();
    else item.SetDiscolour(cell.black);
    // The handler holds a Ref and checks it on each click, so it does nothing once the Ref no
    // longer yields the item.
    engine::Ref<lItemControy> ref(item);
    button.onClick.add([ref] {
        if (lItemControy* c = ref.get()) c->ItemClick();
    });
}

}  // namespace

engine::GameObject& BuildBoard(engine::GameObject& parent, const LevelFile& level, BoardKind kind) {
    engine::World::Batch batch(parent.world());  // fields first, then the components wake
    engine::GameObject& board = widgets::node(parent, "Map", {level.x, level.y}, {0, 0});
    board.setLocalScale({level.scale, level.scale, 1});
    auto& data = board.addComponent<MapData>();
    // The solution steps keep their order, since MapData replays them one by one as hints.
    for (const CellPos& step : level.solution)
        data.bzSave.push_back({static_cast<float>(step.x), static_cast<float>(step.y)});
    for (const auto& cells : level.rows) {
        // Rows sit at the board's origin with zero size, so a cell's anchored position equals its
        // local position. ReadBoard() depends on this to get px and py back unchanged.
        engine::GameObject& row = widgets::node(board, "HItem", {0, 0}, {0, 0});
        for (const LevelCell& cell : cells) buildCell(row, cell, kind);
    }
    return board;
}

// Returns the first child not marked destroyed, so a parent should hold at most one live board at
// a time.
engine::GameObject* LiveBoard(const engine::GameObject* parent) {
    if (!parent) return nullptr;
    for (engine::GameObject* child : parent->children())
        if (!child->destroyed()) return child;
    return nullptr;
}

LevelFile ReadBoard(const engine::GameObject& board, std::vector<CellPos> solution) {
    LevelFile level;
    const engine::Vec3 at = board.localPosition();
    level.x = at.x;
    level.y = at.y;
    // The level has a single scale; BuildBoard() sets x and y alike, so x is enough.
    level.scale = board.localScale().x;
    for (const engine::GameObject* row : board.children()) {
        // The row is added before its cells are looked at, so a row without usable cells still
        // appears, empty.
        auto& cells = level.rows.emplace_back();
        for (const engine::GameObject* o : row->children()) {
            const lItemControy* item = o->getComponent<lItemControy>();
            if (!item) continue;
            const engine::Vec3 p = o->localPosition();
            // The positions were whole numbers turned into floats by buildCell(), so casting back
            // to int restores them.
            cells.push_back({{static_cast<int>(item->dicPosition.x), static_cast<int>(item->dicPosition.y)}, p.x, p.y,
                             item->isDiscolour});
        }
    }
    level.solution = std::move(solution);
    return level;
}

}  // namespace hbdd
