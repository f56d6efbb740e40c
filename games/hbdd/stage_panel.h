#pragma once
// StagePanel: the frame around the boards: the level title, the chooser
// button and the home button, which leaves through the scene's HubExit:
// the game's result (highest level, summed best times) goes to the
// leaderboard, then the hub comes back. Escape does what the home button does.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "shell/play/hub_exit.h"

namespace hbdd {

class StagePanel : public engine::Component {
public:
    static engine::Ref<StagePanel> nInstace;

    std::string typeName() const override { return "StagePanel"; }

    engine::Ref<engine::GameObject> mapParent;  // where the creation tool builds its board
    engine::Ref<engine::Text> nText;            // the level title
    engine::Ref<play::HubExit> hubExit;         // the way home

    // "第 n 关".
    void InitUI(int dicLeve);
    // Opens the chooser.
    void LevelClick();
    void HomeClick();

    // What the home button submits: the highest level m and the best times
    // of levels 1..m summed (kept within the 32-bit range).
    static play::Submission Result();

protected:
    void awake() override;
};

}  // namespace hbdd
