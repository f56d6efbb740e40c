/*
 * Turns the pointer's movement into lines on the grid that StageCreater built. While the pointer
 * is down, update hands the way moved to walk, which samples it, finds cells through cellAt and
 * passes each newly entered one to reach; that calls pick until the press has found a line, then
 * draw. line_list holds the lines from start cell to tail, and line_index and FirstDown say which
 * one the stroke is on. A change to a line during play must also reach its cells, through Link or
 * Reset, and then the strokes, through ShowLines. A filled board goes to GameControl's PassHandle.
 */
#include "games/szlx/stage_control.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/res/resources.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_colliders.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "games/szlx/game_control.h"
#include "games/szlx/game_storer.h"
#include "games/szlx/item_data.h"
#include "games/szlx/item_panel.h"
#include "games/szlx/line_stroke.h"
#include "games/szlx/rules.h"
#include "games/szlx/stage_creater.h"
#include "games/szlx/stage_file.h"
#include "games/szlx/szlx_identity.h"
#include "shell/core/play_clock_hold.h"
#include "shell/play/level_files.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace szlx {

engine::Ref<StageControl> StageControl::Instance;

void StageControl::awake() {
    Instance.reset(this);
    use_time = 0;
    line_index = -1;
    line_list.clear();
    if (engine::GameObject* guide = GuideImage.get()) guide->setActive(false);
}

void StageControl::Show(int stage) {
    const GameControl* game = GameControl::Instance.get();
    if (engine::GameObject* edit = EditButton.get()) edit->setActive(game && game->IsDebug);
    use_time = 0;
    Clear();
    showResultButton(false);
    if (engine::Text* title = TitleText.get()) title->text = "第" + std::to_string(stage) + "关";
    LoadStage(stage);
    GameStorer* store = GameStorer::Instance.get();
    if (stage == 1 && store && store->GuideFlag == 0) {
        StartGuide();
        store->Guide();
    }
}

void StageControl::LoadStage(int stage) {
    StageCreater* creater = StageCreater::Instance.get();
    if (!creater) return;
    // A missing or broken file (logged by the reader) gets the fallback grid.
    const auto config = play::ReadLevel<Stage>(world().system<engine::Resources>(), kGame, stage, ParseStage);
    if (config) creater->CreateMap(*config);
    else creater->CreateRandom();
}

// The cells are reached through line_list, so they must be reset before Clear empties it; with no
// lines left, ShowLines then hides every stroke. use_time is not touched, so the clock runs on.
void StageControl::Reset() {
    for (auto& line : line_list)
        for (auto& cell : line)
            if (ItemData* data = cell.get()) data->Reset();
    Clear();
    showResultButton(false);  // the board is played again: nothing passed to look at
    ShowLines();
}

void StageControl::OfferResult() { showResultButton(IsPass()); }

void StageControl::OnResultClick() {
    if (!IsPass()) return;
    showResultButton(false);
    if (GameControl* game = GameControl::Instance.get())
        if (engine::GameObject* panel = game->PassPanel.get()) panel->setActive(true);
}

// With the button shown the other two stand at x -230 and 230, without it at -120 and 120; their y
// is kept.
void StageControl::showResultButton(bool on) {
    if (engine::GameObject* result = ResultButton.get()) result->setActive(on);
    const float x = on ? kControlsWithResultX : kControlsX;
    for (auto [button, side] : {std::pair{ResetButton.get(), -1.0f}, std::pair{ChoseButton.get(), 1.0f}})
        if (auto* rect = button ? button->getComponent<engine::RectTransform>() : nullptr)
            rect->setAnchoredPosition({side * x, rect->anchoredPosition().y});
}

// Works in two passes: every cell's stroke is hidden first, then the cells on lines are drawn, so
// a cell just cut from a line keeps no old arms.
void StageControl::ShowLines() {
    const StageCreater* creater = StageCreater::Instance.get();
    if (!creater) return;
    const float half = static_cast<float>(creater->ItemWidth) / 2;
    for (const auto& cell : creater->ItemList)
        if (ItemData* data = cell.get()) ShowLineStroke(data->gameObject(), false, 0, data->CurColor, data->CurColor, half);
    for (const auto& line : line_list)
        for (std::size_t k = 0; k < line.size(); ++k) {
            ItemData* data = line[k].get();
            if (!data) continue;
            unsigned arms = 0;
            if (k > 0 && line[k - 1]) arms |= ArmToward(data->ItemIndex, line[k - 1]->ItemIndex, creater->ItemXcount);
            if (k + 1 < line.size() && line[k + 1])
                arms |= ArmToward(data->ItemIndex, line[k + 1]->ItemIndex, creater->ItemXcount);
            ShowLineStroke(data->gameObject(), true, arms, StrokeColor(data->CurColor), data->CurColor, half);
        }
}

void StageControl::Clear() {
    line_list.clear();
    FirstDown = true;
    line_index = -1;
}

// Adding up the line lengths is enough because draw takes only unlinked cells, so none is counted
// twice: lines of 4 and 5 cells pass a grid of 9. With no lines and no cells the answer is true as
// well, 0 being equal to 0.
bool StageControl::IsPass() const {
    std::size_t count = 0;
    for (const auto& line : line_list) count += line.size();
    const StageCreater* creater = StageCreater::Instance.get();
    return creater && static_cast<int>(count) == creater->ItemCount();
}

bool StageControl::CheckLink(const ItemData& curdata, const ItemData& nextdata) const {
    const int xcount = StageCreater::Instance ? StageCreater::Instance->ItemXcount : 0;
    return szlx::CheckLink(curdata.ItemValue, curdata.ItemIndex, nextdata.ItemValue, nextdata.ItemIndex, xcount);
}

bool StageControl::CheckLink(const ItemData& curdata) const {
    const int x = StageCreater::Instance ? StageCreater::Instance->ItemXcount : 0;
    // The lookup goes by index alone, so on a grid 5 wide cell 4 also finds cell 5 at the start of
    // the next row; the two-cell CheckLink turns that one down.
    for (int offset : {-x, x, -1, 1}) {
        engine::GameObject* o = world().find(kItemPath + std::to_string(curdata.ItemIndex + offset));
        const ItemData* next = o && !o->destroyed() ? o->getComponent<ItemData>() : nullptr;
        if (next && CheckLink(curdata, *next)) return true;
    }
    return false;
}

void StageControl::StartGuide() {
    engine::GameObject* guide = GuideImage.get();
    if (!guide) return;
    guide->setActive(true);
    const engine::Vec3 p = guide->localPosition();
    guide->setLocalPosition({kGuideFromX, kGuideFromY, p.z});
    auto* tweens = world().system<engine::Tweens>();
    if (!tweens) {
        FinishGuide();
        return;
    }
    // The callback holds a Ref instead of the bare pointer, so it can tell when the component is
    // gone by the end of the move.
    engine::Ref<StageControl> self(*this);
    tweens->moveLocalAxisTo(*guide, engine::Axis::X, kGuideToX, kGuideSeconds).onComplete([self] {
        if (StageControl* s = self.get()) s->FinishGuide();
    });
}

void StageControl::FinishGuide() {
    if (engine::GameObject* guide = GuideImage.get()) guide->setActive(false);
}

void StageControl::OnChoseClick() {
    if (GameControl* game = GameControl::Instance.get()) game->ChoseHandle();
}

void StageControl::OnHomeClick() {
    if (GameControl* game = GameControl::Instance.get()) game->HomeHandle();
}

void StageControl::OnEditClick() {
    if (GameControl* game = GameControl::Instance.get()) game->EditHandle(game->NowLevel);
}

ItemData* StageControl::cellAt(engine::Vec2 window) const {
    engine::World& w = world();
    auto* events = w.system<engine::EventSystem>();
    engine::Canvas* canvas = engine::canvasOf(gameObject());
    if (!events || !canvas || w.layerIndex(kItemLayer) < 0) return nullptr;
    engine::Collider2D* hit = engine::overlapCanvasPointUnder(w, *canvas, window, events->viewport(),
                                                              engine::layerMask(w, {kItemLayer}));
    if (!hit) return nullptr;
    // Only the cells of the playing grid (the chooser and editor share the template).
    engine::GameObject* map = w.find(StageCreater::kMapPath);
    if (!map || !hit->gameObject().isDescendantOf(*map)) return nullptr;
    return hit->gameObject().getComponent<ItemData>();
}

// Each Head cell becomes a line of its own, linked in its own colour. This has to happen before
// reach, since pick passes over cells that are not Linked.
void StageControl::startLines() {
    const StageCreater* creater = StageCreater::Instance.get();
    if (!creater) return;
    for (const auto& cell : creater->ItemList) {
        ItemData* data = cell.get();
        if (!data || data->ItemProp != ItemProp::Head) continue;
        data->Link(data->CurColor);
        line_list.push_back({cell});
    }
    ShowLines();
}

// Works from the tail back: for a line of 5 cells and keep 2, positions 4 and 3 are reset and
// removed and three cells stay. Even keep 0 leaves the start cell, and with nothing to cut the
// strokes are not redrawn.
void StageControl::cutAfter(std::size_t line, std::size_t keep) {
    auto& cells = line_list[line];
    if (cells.size() <= keep + 1) return;
    while (cells.size() > keep + 1) {
        if (ItemData* data = cells.back().get()) data->Reset();
        cells.pop_back();
    }
    ShowLines();
}

void StageControl::pick(ItemData& next) {
    if (next.ItemState != ItemState::Linked) return;  // wait for a linked cell
    for (std::size_t l = 0; l < line_list.size(); ++l)
        for (std::size_t k = 0; k < line_list[l].size(); ++k)
            if (line_list[l][k].get() == &next) {
                cutAfter(l, k);
                line_index = static_cast<int>(l);
                // From here on the same press goes to draw. On an unlinked cell FirstDown stays
                // true, so a drag begun there picks the first linked cell it runs over.
                FirstDown = false;
                return;
            }
}

void StageControl::draw(ItemData& next) {
    // Clear sets line_index to -1, so a board cleared during a stroke falls back to picking.
    if (line_index < 0 || line_index >= static_cast<int>(line_list.size())) {
        FirstDown = true;
        return;
    }
    auto& current = line_list[static_cast<std::size_t>(line_index)];
    if (next.ItemState == ItemState::Linked) {
        // Back over the line's own cells shortens it; another line's cells are left alone.
        for (std::size_t k = 0; k < current.size(); ++k)
            if (current[k].get() == &next) {
                cutAfter(static_cast<std::size_t>(line_index), k);
                return;
            }
        return;
    }
    // The new cell is measured against the tail, not against the cell the pointer last passed, so
    // after a refused cell the line still grows only from its end. Taking the tail's colour
    // carries the start colour along the line.
    ItemData* tail = current.empty() ? nullptr : current.back().get();
    if (!tail || !CheckLink(*tail, next)) return;
    next.Link(tail->CurColor);
    current.emplace_back(next);
    ShowLines();
    if (IsPass())
        if (GameControl* game = GameControl::Instance.get()) game->PassHandle();
}

void StageControl::reach(ItemData& next) {
    if (FirstDown) pick(next);
    else draw(next);
}

void StageControl::update() {
    if (!PlayClockHold::Held()) use_time += world().time().deltaTime;  // not under the teen-mode lock
    auto* events = world().system<engine::EventSystem>();
    if (!events) return;
    // A press that begins in the frame of the last release picks anew.
    const bool pressed = events->pointerPressedThisFrame();
    const bool held = events->pointerHeld();
    if (pressed) FirstDown = true;
    if (!held && !pressed) {
        // Released since the last frame: the last stretch before the release still counts.
        if (held_) {
            walk(last_pointer_, events->pointerPosition());
            FirstDown = true;
        }
        held_ = false;
        return;
    }
    // The way walked this frame: from the press, or from where the pointer
    // was last frame. A tap on a slow frame (pressed and released at once)
    // still counts.
    const bool fresh = pressed || !held_;
    const engine::Vec2 from = fresh ? events->pointerPressPosition() : last_pointer_;
    const engine::Vec2 to = events->pointerPosition();
    // A new press forgets the last cell; otherwise walk would skip a second press on the same
    // cell.
    if (fresh) last_cell_.reset();
    held_ = held;
    last_pointer_ = to;
    walk(from, to);
    if (!held) FirstDown = true;
}

void StageControl::walk(engine::Vec2 from, engine::Vec2 to) {
    if (IsPass()) return;
    // Steps of a few pixels, well under a cell at any window size, so no cell
    // crossed between two frames is missed; each cell counts once as it is entered.
    constexpr float kStep = 4;
    const engine::Vec2 way = to - from;
    // At least one step, so a pointer that stands still causes no division by zero; a way of 10
    // pixels gives 3 steps, sampled at 0, 1/3, 2/3 and 1.
    const int steps = std::max(1, static_cast<int>(std::ceil(way.length() / kStep)));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        ItemData* next = cellAt(from + way * t);
        // Gaps leave last_cell_ as it is, so slipping off a cell and back onto it does not count
        // as entering it again.
        if (!next || next == last_cell_.get()) continue;
        last_cell_.reset(next);
        if (line_list.empty()) startLines();  // the first cell touched starts them
        reach(*next);
        if (IsPass()) return;
    }
}

}  // namespace szlx
