#include "games/hbdd/level_control.h"

#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "games/hbdd/level_item.h"
#include "shell/data/data_save.h"

#include <string>

namespace hbdd {

engine::Ref<LevelControl> LevelControl::nLevelControl;

void LevelControl::awake() { nLevelControl.reset(this); }

void LevelControl::InitLevelBtn(int nGameName) {
    const int m = DataSave::GetMaxLeve(std::to_string(nGameName));
    engine::GameObject* parent = btnParent.get();
    if (!parent) {
        engine::log().error("黑白迭代: the level chooser has no buttons");
        return;
    }
    const auto buttons = parent->children();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::GameObject& button = *buttons[i];
        const bool open = static_cast<long long>(i) < static_cast<long long>(m) + 1;
        if (engine::GameObject* face = button.findChild("Image"))
            if (auto* image = face->getComponent<engine::Image>()) image->picture = open ? PassImage : LockImage;
        LevelItem* item = button.getComponent<LevelItem>();
        if (!item) continue;
        if (engine::Text* label = item->nText.get()) label->text = open ? std::to_string(i + 1) : "";
        item->Init(open, nGameName);
    }
}

}  // namespace hbdd
