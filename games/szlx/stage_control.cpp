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
#include "games/szlx/game_control.h"
#include "games/szlx/game_storer.h"
#include "games/szlx/item_data.h"
#include "games/szlx/item_panel.h"
#include "games/szlx/rules.h"
#include "games/szlx/stage_creater.h"
#include "games/szlx/stage_file.h"
#include "games/szlx/szlx_identity.h"
#include "shell/core/play_clock_hold.h"
#include "shell/play/level_files.h"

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

void StageControl::Reset() {
    for (auto& line : line_list)
        for (auto& cell : line)
            if (ItemData* data = cell.get()) data->Reset();
    Clear();
}

void StageControl::Clear() {
    line_list.clear();
    FirstDown = true;
    line_index = -1;
}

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

ItemData* StageControl::cellUnderPointer() const {
    engine::World& w = world();
    auto* events = w.system<engine::EventSystem>();
    engine::Canvas* canvas = engine::canvasOf(gameObject());
    if (!events || !canvas || w.layerIndex(kItemLayer) < 0) return nullptr;
    engine::Collider2D* hit = engine::overlapCanvasPointUnder(w, *canvas, events->pointerPosition(), events->viewport(),
                                                              engine::layerMask(w, {kItemLayer}));
    if (!hit) return nullptr;
    // Only the cells of the playing grid (the chooser and editor share the template).
    engine::GameObject* map = w.find(StageCreater::kMapPath);
    if (!map || !hit->gameObject().isDescendantOf(*map)) return nullptr;
    return hit->gameObject().getComponent<ItemData>();
}

void StageControl::startLines() {
    const StageCreater* creater = StageCreater::Instance.get();
    if (!creater) return;
    for (const auto& cell : creater->ItemList) {
        ItemData* data = cell.get();
        if (!data || data->ItemProp != ItemProp::Head) continue;
        data->Link(data->CurColor);
        line_list.push_back({cell});
    }
}

void StageControl::cutAfter(std::size_t line, std::size_t keep) {
    auto& cells = line_list[line];
    while (cells.size() > keep + 1) {
        if (ItemData* data = cells.back().get()) data->Reset();
        cells.pop_back();
    }
}

void StageControl::pick(ItemData& next) {
    if (next.ItemState != ItemState::Linked) return;  // wait for a linked cell
    for (std::size_t l = 0; l < line_list.size(); ++l)
        for (std::size_t k = 0; k < line_list[l].size(); ++k)
            if (line_list[l][k].get() == &next) {
                cutAfter(l, k);
                line_index = static_cast<int>(l);
                FirstDown = false;
                return;
            }
}

void StageControl::draw(ItemData& next) {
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
    ItemData* tail = current.empty() ? nullptr : current.back().get();
    if (!tail || !CheckLink(*tail, next)) return;
    next.Link(tail->CurColor);
    current.emplace_back(next);
    if (IsPass())
        if (GameControl* game = GameControl::Instance.get()) game->PassHandle();
}

void StageControl::update() {
    if (!PlayClockHold::Held()) use_time += world().time().deltaTime;  // not under the teen-mode lock
    auto* events = world().system<engine::EventSystem>();
    if (!events) return;
    // A press that begins in the frame of the last release picks anew.
    if (events->pointerPressedThisFrame()) FirstDown = true;
    if (!events->pointerHeld()) {
        if (held_) FirstDown = true;
        held_ = false;
        return;
    }
    held_ = true;
    if (IsPass()) return;
    if (line_list.empty()) startLines();
    ItemData* next = cellUnderPointer();
    if (!next) return;
    if (FirstDown) pick(*next);
    else draw(*next);
}

}  // namespace szlx
