/*
 * Derives a stage button's state from its number, the storer's MaxPass and the game's MaxLevel.
 * Nothing is cached: Refresh works the state out for the label and picture, and OnClick works it
 * out again before it starts the stage or shows a notice.
 */
#include "games/yxmp/level_item.h"

#include "games/yxmp/game_control.h"
#include "games/yxmp/game_storer.h"
#include "games/yxmp/level_control.h"
#include "shell/feedback/not_panel_anima.h"
#include "shell/play/level_progress.h"

namespace yxmp {

namespace detail_level_item {

play::LevelState StateOf(int value) {
    const GameStorer* storer = GameStorer::Instance.get();
    const GameControl* game = GameControl::Instance.get();
    // A missing storer counts as no stage passed, and a missing game as no stage existing.
    return play::StateOfLevel(value, storer ? storer->MaxPass : 0, game ? game->MaxLevel : 0);
}

}  // namespace detail_level_item

bool LevelItem::Open() const { return detail_level_item::StateOf(value) != play::LevelState::Locked; }

void LevelItem::Init(int v) {
    value = v;
    Refresh();
}

void LevelItem::Refresh() {
    const play::LevelState state = detail_level_item::StateOf(value);
    const LevelControl* list = LevelControl::Instance.get();
    // A locked button shows no number, so the label stays off the lock picture.
    if (engine::Text* label = Text.get()) label->text = state == play::LevelState::Locked ? "" : std::to_string(value);
    if (engine::Image* picture = Image.get(); picture && list)
        picture->picture = state == play::LevelState::Passed ? list->PassImage
                           : state == play::LevelState::Open ? list->NpassImage
                                                             : list->LockImage;
}

void LevelItem::OnClick() {
    GameControl* game = GameControl::Instance.get();
    if (!game) return;
    if (Open()) {
        game->PlayChose(value);
        return;
    }
    // With MaxLevel 60, stage 61 gets the coming-soon notice, while a locked stage 60 gets the
    // locked one.
    NotPanelAnima::Show(value > game->MaxLevel ? GameControl::kComingSoon : GameControl::kLocked);
}

}  // namespace yxmp
