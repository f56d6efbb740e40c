/*
 * Refills the level chooser from saved progress: it reads the highest passed level, lets the grid
 * work out each button's state, then copies that state to the button's LevelItem, which handles
 * taps.
 */
#include "games/hbdd/level_control.h"

#include "engine/core/log.h"
#include "games/hbdd/level_item.h"
#include "shell/data/data_save.h"

#include <string>

namespace hbdd {

engine::Ref<LevelControl> LevelControl::nLevelControl;

void LevelControl::awake() { nLevelControl.reset(this); }

void LevelControl::InitLevelBtn(int nGameName) {
    const int m = DataSave::GetPassedLeve(std::to_string(nGameName));
    play::LevelGrid* buttons = grid.get();
    if (!buttons) {
        engine::log().error("黑白迭代: the level chooser has no buttons");
        return;
    }
    // Passed and open levels both show PassImage (NpassImage is not shown).
    buttons->looks = {PassImage, PassImage, LockImage};
    // Must precede the StateOf calls below, which read its outcome: with 3 levels passed, 1 to 4
    // are open and 5 onwards locked.
    buttons->Refresh(m);
    for (int level = 1; level <= buttons->Count(); ++level) {
        engine::GameObject* button = buttons->Button(level);
        if (LevelItem* item = button ? button->getComponent<LevelItem>() : nullptr)
            item->Init(buttons->StateOf(level) != play::LevelState::Locked, nGameName);
    }
}

}  // namespace hbdd
