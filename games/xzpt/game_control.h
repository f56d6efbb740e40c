#pragma once
// GameControl: the 旋转拼图 flow between its three screens, the mode list
// (LevelPanel), the stage (StagePanel) and the pass panel (PassPanel, over
// the stage). Every start of a mode deals a new stage; a pass stores the
// mode's best time and shows the time after the advert. One per scene
// (Instance).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "games/xzpt/rules.h"

#include <string>

namespace play {
class HubExit;
}

namespace XZPT {

class GameControl : public engine::Component {
public:
    static engine::Ref<GameControl> Instance;

    std::string typeName() const override { return "GameControl"; }

    engine::Ref<engine::GameObject> StagePanel, LevelPanel, PassPanel;
    XZPT::GameMode game_mode = XZPT::GameMode::Show4X4;
    engine::Ref<play::HubExit> hubExit;  // the way home (the game frame's)

    // The mode being played (the member shadows the type inside the class, which
    // therefore always names the type XZPT::GameMode).
    XZPT::GameMode GameMode() const { return game_mode; }

    // Deals a stage of the current mode and shows it.
    void PlayHandle();
    void PlayNext();
    void PlayChose(XZPT::GameMode mode);
    // The mode list.
    void LevelHandle();
    // The leaderboard submission (5, Levels, Times), then the hub.
    void HomeHandle();
    // The stage was solved.
    void PassHandle();
    // Shows exactly `panel` of the three screens.
    void ShowPanel(engine::GameObject* panel);

protected:
    void awake() override;
    void start() override;
};

}  // namespace XZPT
