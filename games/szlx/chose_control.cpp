/*
 * Lays out the level chooser and handles its taps. Show runs CreateMap, which trims or extends the
 * buttons already in the grid to ShowLevel and initialises them again through ChoseItemCtrl, so
 * their look is worked out afresh at each opening. A tap comes back through OnItemClick, which
 * asks the same StateOf as the look did before it sets NowLevel and starts play.
 */
#include "games/szlx/chose_control.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "games/szlx/chose_item_ctrl.h"
#include "games/szlx/game_control.h"
#include "games/szlx/item_data.h"
#include "games/szlx/item_panel.h"
#include "shell/feedback/not_panel_anima.h"
#include "shell/ui/theme.h"

namespace szlx {

engine::Ref<ChoseCreater> ChoseCreater::Instance;
engine::Ref<ChoseControl> ChoseControl::Instance;

// The rows are centred on the grid's origin. With 63 buttons at pitch 100 the grid is 2100 high
// and row 0 lies at y = 1000; button 4 is row 1, column 1, so it lands at (50, 900).
engine::Vec2 ChoseCreater::PositionOf(int i, int count) const {
    const int W = ItemWidth, H = ItemHeight;
    const int A = H * ((count - 1) / 3 + 1);
    const int X0 = (-3 * W) / 2;
    const float B = static_cast<float>(A - H) * 0.5f;
    const int r = i / 3, c = i % 3;
    // Even rows start at X0 and odd rows one pitch further, here -150, -50, 50 and then -50, 50,
    // 150, so the two kinds of row mirror each other about x = 0.
    const int x = r % 2 == 1 ? X0 + W * (c + 1) : X0 + W * c;
    return {static_cast<float>(x), B - static_cast<float>(r * H)};
}

std::vector<ItemData*> ChoseCreater::buttons(engine::GameObject& grid) const {
    std::vector<ItemData*> out;
    for (engine::GameObject* child : grid.children())
        if (!child->destroyed())
            if (ItemData* data = child->getComponent<ItemData>()) out.push_back(data);
    return out;
}

void ChoseCreater::CreateMap(int curstage) {
    const GameControl* game = GameControl::Instance.get();
    ChoseItemCtrl* ctrl = ChoseItemCtrl::Instance.get();
    engine::GameObject* grid = world().find(kGridPath);
    if (!game || !ctrl || !grid) return;
    const int S = std::max(0, game->ShowLevel);
    const engine::Vec2 size{static_cast<float>(ItemWidth), static_cast<float>(ItemHeight)};
    std::vector<ItemData*> have = buttons(*grid);
    // The buttons beyond S go, from the last one down.
    for (int i = static_cast<int>(have.size()) - 1; i >= S; --i) world().destroy(have[static_cast<std::size_t>(i)]->gameObject());
    // The list must drop the destroyed buttons too, or it would no longer match the grid.
    if (static_cast<int>(have.size()) > S) have.resize(static_cast<std::size_t>(S));
    for (int i = static_cast<int>(have.size()); i < S; ++i) {
        ItemData* item = MakeItem(world(), *grid, *ctrl);
        if (!item) return;
        auto& button = item->gameObject().addComponent<engine::Button>();
        // The handler keeps a Ref and looks up both objects when tapped, so it does nothing if
        // either is gone.
        engine::Ref<ItemData> ref(*item);
        button.onClick.add([ref] {
            ChoseControl* chose = ChoseControl::Instance.get();
            if (ItemData* data = ref.get(); chose && data) chose->OnItemClick(*data);
        });
        if (engine::Text* text = item->ItemShow.get()) text->setColor(theme::onPrimary);
        have.push_back(item);
    }
    // Every button (re)initialised, so the marks follow the progress.
    for (int i = 0; i < S; ++i) {
        ItemData& item = *have[static_cast<std::size_t>(i)];
        item.Init(i, i + 1);
        PlaceItem(item, PositionOf(i, S), size);
    }

    // 63 buttons give 21 rows and a height of 2100; even with no buttons the grid keeps the height
    // of one row.
    const float A = static_cast<float>(ItemHeight * ((S - 1) / 3 + 1));
    auto* gridRect = grid->getComponent<engine::RectTransform>();
    if (gridRect) gridRect->setSize({gridRect->size().x, A});
    engine::GameObject* map = world().find(kMapPath);
    auto* mapRect = map ? map->getComponent<engine::RectTransform>() : nullptr;
    const float V = mapRect ? mapRect->size().y : 0;
    const float F = static_cast<float>(ItemHeight * ((curstage - 1) / 3));
    const engine::Vec3 p = grid->localPosition();
    // A grid taller than the view is first moved by half the difference, then up by the rows above
    // curstage. With A = 2100, V = 800 and stage 10, that is -650 + 300 = -350.
    grid->setLocalPosition({p.x, A > V ? (V - A) * 0.5f + F : F, p.z});
    // Near the end the list would scroll past its last row: keep it covering the view.
    if (auto* scroll = map ? map->getComponent<engine::ScrollRect>() : nullptr) scroll->clampContent();
}

void ChoseControl::Show(int stage) {
    const GameControl* game = GameControl::Instance.get();
    if (engine::GameObject* edit = EditButton.get()) edit->setActive(game && game->IsDebug);
    if (ChoseCreater* creater = ChoseCreater::Instance.get()) creater->CreateMap(stage);
}

void ChoseControl::OnItemClick(ItemData& data) {
    GameControl* game = GameControl::Instance.get();
    if (!game) return;
    const int v = data.ItemValue;
    if (ChoseItemCtrl::StateOf(v) != play::LevelState::Locked) {
        game->NowLevel = v;
        game->PlayHandle();
        return;
    }
    // With the default 63 buttons and 60 levels, locked buttons 61 to 63 say the level is still
    // being made; other locked ones say it is not unlocked.
    NotPanelAnima::Show(v > game->MaxLevel ? "正在加紧制作,敬请期待!" : "关卡未解锁!");
}

void ChoseControl::OnEditClick() {
    // Opens the editor on the first number after the existing levels, 61 by default.
    if (GameControl* game = GameControl::Instance.get()) game->EditHandle(game->MaxLevel + 1);
}

void ChoseControl::OnCloseClick() {
    if (GameControl* game = GameControl::Instance.get()) game->ShowPanel(game->StagePanel.get());
}

}  // namespace szlx
