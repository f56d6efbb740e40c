/*
 * Decides what a level button shows and does, from the passed count in GameStorer and the last
 * level in GameControl. Show and OnClick each ask LookOf when they run, so a press follows the
 * progress of that moment even if the picture was set earlier. A button from BuildLevelItem starts
 * with value 0 and an empty label; it needs a value and a call to Show before it is of use.
 */
#include "games/hbws/level_item.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "games/hbws/game_control.h"
#include "games/hbws/game_storer.h"
#include "games/hbws/level_control.h"
#include "shell/feedback/not_panel_anima.h"
#include "shell/ui/widgets.h"

namespace hbws {

namespace detail_item {

constexpr float kTile = 116;

enum class Look { Passed, Open, Locked };

// With MaxPass 4 and MaxLevel 10, levels up to 4 are Passed, 5 is Open and 6 onwards Locked. With
// MaxPass 10, level 11 lies past the last one and stays Locked. Without a GameControl the last
// level counts as 0, so none is Open.
Look LookOf(int v) {
    const GameStorer* storer = GameStorer::Instance.get();
    const GameControl* game = GameControl::nInstace.get();
    const int maxPass = storer ? storer->MaxPass : 0;
    const int maxLevel = game ? game->MaxLevel : 0;
    if (v <= maxPass) return Look::Passed;
    if (v == maxPass + 1 && v <= maxLevel) return Look::Open;
    return Look::Locked;
}

}  // namespace detail_item

void LevelItem::Init(int nValue) {
    value = nValue;
    Show();
}

void LevelItem::Show() {
    using detail_item::Look;
    const Look look = detail_item::LookOf(value);
    const LevelControl* chooser = LevelControl::Instance.get();
    if (engine::Text* label = Text.get()) label->text = look == Look::Locked ? "" : std::to_string(value);
    // The three pictures belong to the chooser and are shared by the buttons; without a chooser
    // the image keeps what it had.
    if (engine::Image* image = Image.get(); image && chooser)
        image->picture = look == Look::Passed ? chooser->PassImage
                         : look == Look::Open ? chooser->NpassImage
                                              : chooser->LockImage;
}

void LevelItem::OnClick() {
    using detail_item::Look;
    GameControl* game = GameControl::nInstace.get();
    if (!game) return;
    // Beyond the last level first: a damaged store may count it passed.
    if (value > game->MaxLevel) {
        NotPanelAnima::Show("正在加紧制作,敬请期待!");
        return;
    }
    if (detail_item::LookOf(value) == Look::Locked) {
        NotPanelAnima::Show("关卡未解锁!");
        return;
    }
    game->LoadLevel(value);
}

engine::GameObject& BuildLevelItem(engine::World& world, engine::GameObject* parent) {
    engine::World::Batch batch(world);
    engine::GameObject& cell =
        parent ? widgets::node(*parent, "LevelItem", {0, 0}, {detail_item::kTile, detail_item::kTile})
               : world.createObject("LevelItem");
    engine::GameObject& face = widgets::fill(cell, "Image");
    auto& image = face.addComponent<engine::Image>();
    auto& number = widgets::label(face, "Text", "", {0, 0}, {detail_item::kTile, detail_item::kTile}, 40,
                                  theme::onPrimary, true);
    number.wrap = false;
    auto& button = cell.addComponent<engine::Button>();
    button.targetGraphic.reset(&image);
    auto& item = cell.addComponent<LevelItem>();
    item.Text.reset(&number);
    item.Image.reset(&image);
    // The handler keeps a Ref and tests it on each press instead of holding a bare pointer to the
    // item.
    engine::Ref<LevelItem> ref(item);
    button.onClick.add([ref] {
        if (LevelItem* i = ref.get()) i->OnClick();
    });
    return cell;
}

}  // namespace hbws
