/*
 * Keeps one editable stage as cell objects under the map panel plus the counts ItemXcount and
 * ItemYcount; no separate array of values exists. LoadMap and CreateMap fill the panel through
 * addCell, presses and the Delete key change single cells through ChoseItem, and Grid reads the
 * objects back into a Stage for saving. The counts must be set before cells are added, because
 * they decide each cell's row, column and position. ChoseItem has to be released before its cell
 * goes, which DeleteMap does first.
 */
#include "games/szlx/edit_control.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/res/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_colliders.h"
#include "engine/ui/event_system.h"
#include "games/szlx/edit_item_ctrl.h"
#include "games/szlx/game_control.h"
#include "games/szlx/item_data.h"
#include "games/szlx/item_panel.h"
#include "games/szlx/stage_file.h"
#include "games/szlx/szlx_identity.h"
#include "shell/play/level_files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace szlx {

engine::Ref<EditControl> EditControl::Instance;

void EditControl::awake() {
    Instance.reset(this);
    ChoseItem.reset();
}

engine::GameObject* EditControl::mapPanel() const { return world().find(kMapPath); }

// The text goes to both the log and the label; fault only decides whether it is logged as a
// warning.
void EditControl::Status(const std::string& text, bool fault) {
    if (fault) engine::log().warn("数字连线 editor: {}", text);
    else engine::log().info("数字连线 editor: {}", text);
    if (engine::Text* t = StatusText.get()) t->text = text;
}

void EditControl::ShowMap(int stage) {
    // Set before LoadMap, which builds the file path from it.
    EditStage = stage;
    if (engine::Text* title = TitleText.get()) title->text = "编辑第" + std::to_string(stage) + "关";
    if (engine::GameObject* set = GridsetPanel.get()) set->setActive(false);
    LoadMap();
}

void EditControl::addCell(engine::GameObject& parent, int index, int value) {
    EditItemCtrl* ctrl = EditItemCtrl::Instance.get();
    // A column count of 0 would make the division below fail. With 5 columns, index 7 becomes row
    // 1, column 2.
    if (!ctrl || ItemXcount <= 0) return;
    ItemData* item = MakeItem(world(), parent, *ctrl);
    if (!item) return;
    item->Init(index, value, NormalColor);
    const int row = index / ItemXcount, column = index % ItemXcount;
    // Each cell is drawn 6 smaller than the pitch, 94 at the default 100, which leaves a gap
    // between neighbours.
    PlaceItem(*item, GridPosition(row, column, ItemXcount, ItemYcount, ItemWidth, ItemHeight),
              {static_cast<float>(ItemWidth - 6), static_cast<float>(ItemHeight - 6)});
}

void EditControl::fit() {
    if (engine::GameObject* map = mapPanel()) {
        // Works from the current counts, so it has to run again whenever they change.
        const float scale = FitScale(ItemXcount, ItemYcount, ItemWidth, ItemHeight, MapArea);
        map->setLocalScale({scale, scale, 1});
    }
}

void EditControl::LoadMap() {
    DeleteMap();
    // Cleared before reading, so a missing or unreadable file leaves a 0 × 0 grid, which
    // OnSaveClick refuses to write.
    ItemXcount = 0;
    ItemYcount = 0;
    auto* resources = world().system<engine::Resources>();
    const std::string path = kGame.levelPath(EditStage);
    const std::optional<std::string> text = resources ? resources->loadText(path) : std::nullopt;
    // A stage without a file is the normal start of a new one, so this is reported as information
    // and not as a fault.
    if (!text) {
        Status("第" + std::to_string(EditStage) + "关还没有文件:输入列数和行数,点创建", false);
        return;
    }
    std::string error;
    const std::optional<Stage> stage = ParseStage(*text, error);
    if (!stage) {
        Status(path + " 读不出:" + error, true);
        return;
    }
    ItemXcount = stage->xcount;
    ItemYcount = stage->ycount;
    engine::GameObject* map = mapPanel();
    if (!map) return;
    // Negative values are holes: they get no cell, but their index is still used up, so the cells
    // after them keep their places.
    for (int i = 0; i < stage->size(); ++i)
        if (stage->values[static_cast<std::size_t>(i)] >= 0) addCell(*map, i, stage->values[static_cast<std::size_t>(i)]);
    fit();
    Status("已载入 " + path, false);
}

void EditControl::DeleteMap() {
    // Comes first so that the chosen cell is recoloured and released while it still exists.
    ResetChose();
    engine::GameObject* map = mapPanel();
    if (!map) return;
    // This is a copy of the list, so destroying children cannot disturb the loop.
    const auto children = map->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) world().destroy(**it);
}

void EditControl::CreateMap() {
    DeleteMap();
    engine::GameObject* map = mapPanel();
    if (!map) return;
    // Each new cell takes its index as its number; a 3 × 2 grid gets 0 to 5.
    for (int i = 0; i < ItemXcount * ItemYcount; ++i) addCell(*map, i, i);
    fit();
}

void EditControl::OnCreateClick() {
    const auto x = ParseEntry(XcountInput ? XcountInput->text() : std::string());
    const auto y = ParseEntry(YcountInput ? YcountInput->text() : std::string());
    // Empty, unreadable or non-positive entries leave the current grid untouched.
    if (!x || !y || *x <= 0 || *y <= 0) return;
    // At most 16 × 16, so the fresh numbers (each cell its index) stay 0..255.
    ItemXcount = std::min(*x, kMaxSide);
    ItemYcount = std::min(*y, kMaxSide);
    CreateMap();
    // An entry of 20 × 5 creates 16 × 5, and the status then mentions the limit and is logged as a
    // warning.
    const bool capped = *x > kMaxSide || *y > kMaxSide;
    Status("已创建 " + std::to_string(ItemXcount) + " × " + std::to_string(ItemYcount) +
               (capped ? "(最大 16 × 16)" : ""),
           capped);
}

void EditControl::OnSetClick() {
    ItemData* cell = ChoseItem.get();
    if (!cell) return;
    const auto value = ParseEntry(GridInput ? GridInput->text() : std::string());
    // A rejected number keeps the cell chosen and the entry open for another try; only an accepted
    // one ends the selection.
    if (!value || *value < 0) return;
    cell->SetValue(*value);
    ResetChose();
}

ItemData* EditControl::CellAt(int index) const {
    engine::GameObject* map = mapPanel();
    if (!map) return nullptr;
    const std::string name = "Item" + std::to_string(index);
    for (engine::GameObject* child : map->children())
        if (!child->destroyed() && child->name() == name)
            if (ItemData* data = child->getComponent<ItemData>()) return data;
    return nullptr;
}

// Always yields ItemXcount × ItemYcount values in row order. A new 2 × 2 grid whose last cell was
// deleted gives 0, 1, 2, -1.
Stage EditControl::Grid() const {
    Stage grid{ItemXcount, ItemYcount, {}};
    for (int i = 0; i < ItemXcount * ItemYcount; ++i) {
        const ItemData* cell = CellAt(i);
        grid.values.push_back(cell ? cell->ItemValue : kHole);
    }
    return grid;
}

bool EditControl::OnSaveClick() {
    if (ItemXcount <= 0 || ItemYcount <= 0) {
        Status("没有可保存的格子:先创建或载入一关", true);
        return false;
    }
    const Stage grid = Grid();
    const nlohmann::json file = {{"xcount", grid.xcount}, {"ycount", grid.ycount}, {"value", grid.values}};
    const play::AuthoredSave save = play::SaveAuthoredLevel(world().system<engine::Resources>(), kGame,
                                                             std::to_string(EditStage), file.dump(), ".txt");
    if (!save.ok) {
        Status("没有保存第" + std::to_string(EditStage) + "关:" + save.error, true);
        return false;
    }
    Status("已保存 " + save.path, false);
    return true;
}

void EditControl::OnTryClick() {
    // A failed save stops here with its reason still in the status line.
    if (!OnSaveClick()) return;
    if (GameControl* game = GameControl::Instance.get()) {
        game->NowLevel = EditStage;
        // This is the full play path, so the tried stage also becomes the stored PlayLevel.
        game->PlayHandle();
    }
}

void EditControl::OnCloseClick() {
    if (GameControl* game = GameControl::Instance.get()) game->ShowPanel(game->StagePanel.get());
}

void EditControl::SetChose(ItemData& data) {
    // The old cell is reset before the new one is coloured, so picking the same cell twice still
    // leaves it highlighted.
    if (ItemData* old = ChoseItem.get()) old->SetColor(NormalColor);
    ChoseItem.reset(&data);
    data.SetColor(ChoseColor);
    if (engine::GameObject* set = GridsetPanel.get()) set->setActive(true);
    if (engine::InputField* input = GridInput.get()) input->setText(std::to_string(data.ItemValue));
}

// Works with nothing chosen too, when it just hides the number panel.
void EditControl::ResetChose() {
    if (ItemData* old = ChoseItem.get()) old->SetColor(NormalColor);
    ChoseItem.reset();
    if (engine::GameObject* set = GridsetPanel.get()) set->setActive(false);
}

// Finds the cell in two steps: a collider test restricted to the item layer and the map's
// descendants, then a UI raycast to see whether something else lies on top.
ItemData* EditControl::cellUnderPress() const {
    engine::World& w = world();
    auto* events = w.system<engine::EventSystem>();
    engine::Canvas* canvas = engine::canvasOf(gameObject());
    engine::GameObject* map = mapPanel();
    if (!events || !canvas || !map || w.layerIndex(kItemLayer) < 0) return nullptr;
    const engine::Vec2 at = events->pointerPressPosition();
    engine::Collider2D* hit =
        engine::overlapCanvasPointUnder(w, *canvas, at, events->viewport(), engine::layerMask(w, {kItemLayer}));
    if (!hit || hit->gameObject().destroyed() || !hit->gameObject().isDescendantOf(*map)) return nullptr;
    // A control drawn over the cell (a button, an entry) takes the press.
    engine::GameObject* top = events->raycast(w, at);
    // The press still counts when the topmost element is the cell itself or one of its children,
    // such as its number text.
    if (top && top != &hit->gameObject() && !top->isDescendantOf(hit->gameObject())) return nullptr;
    return hit->gameObject().getComponent<ItemData>();
}

void EditControl::update() {
    auto* events = world().system<engine::EventSystem>();
    if (!events) return;
    // Presses are handled before Delete, so if both come in one frame the newly picked cell is the
    // one removed.
    if (events->pointerPressedThisFrame())
        if (ItemData* cell = cellUnderPress()) SetChose(*cell);
    ItemData* chosen = ChoseItem.get();
    if (!chosen || !events->keyPressed("Delete")) return;
    // While the author types, Delete belongs to the entry.
    auto* typing = dynamic_cast<engine::InputField*>(events->focused());
    if (typing && typing->isFocused()) return;
    // The counts stay as they are, so the removed cell's position is saved as a hole and the other
    // cells do not move.
    world().destroy(chosen->gameObject());
    ChoseItem.reset();
    if (engine::GameObject* set = GridsetPanel.get()) set->setActive(false);
}

}  // namespace szlx
