#pragma once
// GameControy: the 摸黑校位 scene's controller. It holds the palette (nLolor,
// the hidden grey mtColor) and the board templates, starts a game in the
// chosen mode and size (StarGame), passes it (GamePass) and goes back to the
// mode menu or home. One per scene (nInstace).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "games/mhxw/board_builder.h"

#include <vector>

namespace play {
class HubExit;
}

namespace mhxw {

class MTPanelControl;
class OverControl;

class GameControy : public engine::Component {
public:
    static engine::Ref<GameControy> nInstace;

    std::string typeName() const override { return "GameControy"; }

    std::vector<engine::Color> nLolor;  // colour k of a board is nLolor[k]
    engine::Color mtColor;              // what every tile shows while the colours are hidden
    BoardTemplate map4, map6, map8;
    engine::Ref<engine::GameObject> StarPanel;  // the mode menu
    engine::Ref<engine::GameObject> mapParent;  // the current board's parent
    engine::Ref<OverControl> nOverControl;      // the result panel
    engine::Ref<engine::Text> timeTxt;          // the running time
    engine::Ref<engine::GameObject> csPanel;    // shown in practice
    engine::Ref<MTPanelControl> mtPanel;        // the blind-push panel (contest)
    engine::Ref<play::HubExit> hubExit;         // the way home

    // When the scene starts: a mode already chosen starts at once, else the menu shows.
    void InitUI();
    // A fresh board of GameConfig::gzNumer in GameConfig::nMS.
    void StarGame();
    // The mode menu (the result panel closes; a running clock stops).
    void ReturnClick();
    // Home: the hub, nothing submitted. Escape does the same.
    void HomeClick();
    // The result panel, then an interstitial.
    void GamePass();
    // nLolor[colorIndex]; mtColor (logged) outside it.
    engine::Color GetColor(int colorIndex) const;

    // Whether nLolor can colour an n × n board: n colours, no two alike.
    bool CanColour(int n) const;
    // The template of an n × n board (4, 6, 8), or null.
    const BoardTemplate* TemplateOf(int n) const;

protected:
    void awake() override;
    void start() override;
};

}  // namespace mhxw
