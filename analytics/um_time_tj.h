#pragma once
// UmTimeTJ: reports the time spent in a scene as an analytics page named
// after the game being played.
#include "engine/core/component.h"
#include "shell/core/game_data.h"

class UmTimeTJ : public engine::Component {
public:
    UmTimeTJ() : nGameName(GameData::dicGame) {}
    std::string typeName() const override { return "UmTimeTJ"; }
    GameData::GameName nGameName;

protected:
    void awake() override;
    void onDestroy() override;
};
