#pragma once
// StagePanel: the frame around the boards: the level title, the chooser
// button and the home button, which submits the game's result (highest
// level, summed best times) to the leaderboard before going back to the hub.
// Escape does what the home button does.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace hbdd {

class StagePanel : public engine::Component {
public:
    static engine::Ref<StagePanel> nInstace;

    std::string typeName() const override { return "StagePanel"; }

    engine::Ref<engine::GameObject> mapParent;  // where the creation tool builds its board
    engine::Ref<engine::Text> nText;            // the level title

    // "第 n 关".
    void InitUI(int dicLeve);
    // Opens the chooser.
    void LevelClick();
    void HomeClick();

    // The leaderboard's second value: the best times of levels 1..m summed
    // (kept within the 32-bit range).
    static int BestTimeTotal(int m);

protected:
    void awake() override;
    void update() override;

private:
    bool leaving_ = false;  // the hub is on its way: submit once
};

}  // namespace hbdd
