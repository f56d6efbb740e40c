/*
 * Shows the stage held by DataHandler as a grid of clickable cells and lets a designer change, try
 * and save it. The grids stay in DataHandler: each cell writes its values there at once, so trying
 * and saving need no collecting step. ShowMap throws away the old cells and builds new ones from
 * the grids, which also drops the choice. A click chooses a cell, and the set button and the D and
 * A keys act on that cell alone.
 */
#include "games/yxmp/edit_control.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "games/yxmp/data_handler.h"
#include "games/yxmp/edit_item.h"
#include "games/yxmp/game_control.h"
#include "games/yxmp/stage_control.h"
#include "games/yxmp/stage_file.h"
#include "games/yxmp/yxmp_identity.h"
#include "shell/play/level_files.h"

namespace yxmp {

engine::Ref<EditControl> EditControl::Instance;

namespace detail_edit_control {

// A missing entry reads as empty text, so the handlers need no null checks of their own.
std::string TextOf(const engine::Ref<engine::InputField>& input) { return input ? input->text() : std::string(); }

void SetText(const engine::Ref<engine::InputField>& input, const std::string& text) {
    if (engine::InputField* field = input.get()) field->setText(text);
}

}  // namespace detail_edit_control

void EditControl::awake() { Instance.reset(this); }

void EditControl::Status(const std::string& text, bool fault) {
    if (fault) engine::log().warn("异行谜盘 editor: {}", text);
    else engine::log().info("异行谜盘 editor: {}", text);
    if (engine::Text* t = StatusText.get()) t->text = text;
}

// Destroys the cell objects before dropping the refs to them. The choice goes too, since the
// chosen item lives on one of those cells.
void EditControl::Clear() {
    for (const auto& item : item_list)
        if (engine::GameObject* o = item.get()) world().destroy(*o);
    item_list.clear();
    ItemXcount = ItemYcount = 0;
    chose_item.reset();
}

void EditControl::ShowMap() {
    using namespace detail_edit_control;
    Clear();
    // Overwrites whatever number was typed with the stage in play; OnCreateClick has to work
    // around this.
    if (const GameControl* game = GameControl::Instance.get()) SetText(IndexInput, std::to_string(game->NowLevel));
    DataHandler* handler = DataHandler::Instance.get();
    engine::GameObject* panel = MapPanel.get();
    auto* resources = world().system<engine::Resources>();
    // Leaving here shows an empty board with both counts at 0, since Clear has already run.
    if (!handler || !handler->data || !panel || !resources) return;
    const int X = handler->data->X(), Y = handler->data->Y();
    ItemXcount = X;
    ItemYcount = Y;
    // The scale goes on the panel, so the cells below can be placed at their full pitch whatever
    // the board's size.
    const float fit = FitScale(X, Y, ItemWidth, ItemHeight, AreaWidth, AreaHeight);
    panel->setLocalScale({fit, fit, 1});
    engine::Ref<EditControl> self(*this);
    for (int y = 0; y < Y; ++y)
        for (int x = 0; x < X; ++x) {
            engine::GameObject* cell = resources->instantiate(world(), kCellTemplate, panel);
            if (!cell) return;
            // Numbered row by row: on a board 4 wide, cell x = 1, y = 2 is MapItem9.
            cell->setName("MapItem" + std::to_string(y * X + x));
            cell->setLocalScale({1, 1, 1});
            const CellPosition at = CellPositionOf(X, Y, ItemWidth, ItemHeight, {x, y});
            cell->setLocalPosition({static_cast<float>(at.x), static_cast<float>(at.y), 0});
            auto& item = cell->addComponent<EditItem>();
            item.image.reset(cell->getComponent<engine::Image>());
            if (!cell->children().empty()) item.text.reset(cell->children().front()->getComponent<engine::Text>());
            // The indices must be in place before Set, which writes into the grids at this
            // position. Otherwise each new cell would write to (0, 0).
            item.xindex = x;
            item.yindex = y;
            // Writes the same board and piece values back, but also copies the piece into oprs, so
            // opening the editor returns the pieces to their starting places.
            item.Set(handler->data->maps.at(x, y), handler->data->nums.at(x, y));
            item.Reset();
            engine::Ref<EditItem> itemRef(item);
            auto& button = cell->addComponent<engine::Button>();
            button.targetGraphic.reset(item.image.get());
            // The click holds refs, not pointers, and looks both up each time; it does nothing if
            // either is empty.
            button.onClick.add([self, itemRef] {
                if (EditControl* editor = self.get())
                    if (EditItem* chosen = itemRef.get()) editor->OnGridClick(*chosen);
            });
            item_list.emplace_back(cell);
        }
}

void EditControl::OnCreateClick() {
    using namespace detail_edit_control;
    const auto x = ParseInt32(TextOf(XcountInput));
    const auto y = ParseInt32(TextOf(YcountInput));
    // Both sizes must parse and be in range before anything is touched, so a bad entry leaves the
    // current board as it was.
    if (!x || !y || !IsBoardSize(*x) || !IsBoardSize(*y)) {
        Status("棋盘大小须为 1 到 " + std::to_string(kMaxBoardSize) + " 的整数", true);
        return;
    }
    DataHandler* handler = DataHandler::Instance.get();
    if (!handler) return;
    // Kept because ShowMap puts NowLevel into this entry. With 12 typed while stage 3 is in play,
    // the entry would otherwise jump back to 3.
    const std::string index = TextOf(IndexInput);
    chose_item.reset();
    ItemXcount = *x;
    ItemYcount = *y;
    // The old stage is replaced in memory only; the file does not change until a save.
    handler->data = std::make_unique<StageData>(*x, *y);
    ShowMap();
    SetText(IndexInput, index);
    Status("已生成 " + std::to_string(*x) + "×" + std::to_string(*y) + " 空白棋盘", false);
}

void EditControl::OnGridClick(EditItem& item) {
    using namespace detail_edit_control;
    // The old choice loses its outline before the new one gets it. In this order a second click on
    // the same cell leaves it chosen.
    if (EditItem* previous = chose_item.get()) previous->Reset();
    item.Chose();
    chose_item.reset(&item);
    SetText(MgridInput, std::to_string(item.Mvalue()));
    SetText(OgridInput, std::to_string(item.Ovalue()));
}

void EditControl::OnSetClick() {
    using namespace detail_edit_control;
    EditItem* item = chose_item.get();
    const auto m = ParseInt32(TextOf(MgridInput));
    const auto o = ParseInt32(TextOf(OgridInput));
    // Negative values are refused here because the D key is the way to make a hole. Nothing is set
    // unless both values are valid.
    if (!item || !m || !o || *m < 0 || *o < 0) {
        Status(item ? "格子的值须为 0 或更大的整数(空格用 D 键)" : "先选一个格子", true);
        return;
    }
    item->Set(*m, *o);
}

void EditControl::update() {
    EditItem* item = chose_item.get();
    auto* events = world().system<engine::EventSystem>();
    if (!item || !events) return;
    // Typing a "d" into an entry is text, not the shortcut.
    if (dynamic_cast<engine::TextInputTarget*>(events->focused())) return;
    // D is tested first, so it wins when both keys are pressed in one frame. It stores -1 for the
    // board and the piece alike: a hole cannot keep a piece.
    if (events->keyPressed("D")) {
        item->Set(-1, -1);
        detail_edit_control::SetText(MgridInput, "-1");
    } else if (events->keyPressed("A")) {
        item->Set(0, 0);
        detail_edit_control::SetText(MgridInput, "0");
    }
}

void EditControl::OnTryClick() {
    const auto level = play::ParseLevelNumber(detail_edit_control::TextOf(IndexInput));
    if (!level) {
        Status("关卡号须为 1 到 " + std::to_string(play::kMaxAuthoredLevel) + " 的数字", true);
        return;
    }
    DataHandler* handler = DataHandler::Instance.get();
    // Puts the pieces back at their start, in case an earlier try had moved them.
    if (handler && handler->data) handler->data->oprs = handler->data->nums;  // try from the start
    // The typed number becomes the stage in play, but its file is not loaded: the try runs on the
    // grids in memory.
    if (GameControl* game = GameControl::Instance.get()) game->TryHandle(*level);
}

bool EditControl::OnSaveClick() {
    const std::string typed = detail_edit_control::TextOf(IndexInput);
    DataHandler* handler = DataHandler::Instance.get();
    if (!handler || !handler->data || !IsBoardSize(handler->data->X()) || !IsBoardSize(handler->data->Y())) {
        Status("没有可保存的棋盘:先生成棋盘", true);
        return false;
    }
    // The typed text is passed on as it is, and the number is checked during the save. A failed
    // save without a level therefore means a bad number, while one with a level reports the path
    // and the error.
    const play::AuthoredSave save = play::SaveAuthoredLevel(world().system<engine::Resources>(), kGame, typed,
                                                            WriteStage(*handler->data), ".txt");
    if (!save.ok) {
        Status(save.level ? "保存失败:" + save.path + "(" + save.error + ")"
                          : "关卡号须为 1 到 " + std::to_string(play::kMaxAuthoredLevel) + " 的数字",
               true);
        return false;
    }
    Status("已保存 " + save.path, false);
    return true;
}

}  // namespace yxmp
