/*
 * Answers a tap on a level button: a locked button shows a toast, an open one takes the level
 * number from its own label and asks GameControl to load it. The label text therefore decides
 * which level opens, not the values given to Init.
 */
#include "games/hbdd/level_item.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "games/hbdd/game_control.h"
#include "shell/core/game_config.h"
#include "shell/feedback/not_panel_anima.h"

#include <charconv>

namespace hbdd {

void LevelItem::awake() {
    if (engine::GameObject* label = gameObject().find("Image/Text")) nText.reset(label->getComponent<engine::Text>());
}

void LevelItem::Init(bool nClick, int nType) {
    isClick = nClick;
    dicType = nType;
}

void LevelItem::OnClick() {
    if (!isClick) {
        NotPanelAnima::Show("通过前面关卡,才能解锁!");
        return;
    }
    const std::string label = nText ? nText->text : std::string();
    int level = 0;
    const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), level);
    // An empty label fails with an error code, while "12a" parses as 12 but stops early, so both
    // tests are needed.
    if (error != std::errc() || end != label.data() + label.size()) {
        engine::log().error("黑白迭代: level button {} has no level number", gameObject().name());
        return;
    }
    // The highest level itself still loads: with maxLeve at 20, 20 passes and 21 gets the toast.
    if (level < GameConfig::maxLeve + 1) {
        if (GameControl* game = GameControl::nInstace.get()) game->Loadleve(level);
    } else {
        NotPanelAnima::Show("正在加紧制作,敬请期待!");
    }
}

}  // namespace hbdd
