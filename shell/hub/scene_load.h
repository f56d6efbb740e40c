#pragma once
// SceneLoad: the hub's paged game buttons, and the launch and return steps
// every scene change between the hub and a game goes through.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "shell/core/game_data.h"

#include <vector>

class SceneLoad : public engine::Component {
public:
    std::string typeName() const override { return "SceneLoad"; }

    std::vector<engine::Ref<engine::GameObject>> btnPanels;  // the button pages, in order
    engine::Ref<engine::Text> nText;                         // the page counter
    int dicPanelNumber = 1;                                  // the page shown, 1-based

    void NWBTClick() { Launch(world(), GameData::GameName::女娲补天); }
    void SZHRDClick() { Launch(world(), GameData::GameName::数值华容道); }
    void YXMPClick() { Launch(world(), GameData::GameName::异行谜盘); }
    void MHXWClick() { Launch(world(), GameData::GameName::摸黑校位); }
    void XZPTClick() { Launch(world(), GameData::GameName::旋转拼图); }
    void HBDDClick() { Launch(world(), GameData::GameName::黑白迭代); }
    void HBWSClick() { Launch(world(), GameData::GameName::黑白无双); }
    void SZLXClick() { Launch(world(), GameData::GameName::数字连线); }
    void FKMTClick() { Launch(world(), GameData::GameName::方块迷途); }
    void OtherGame();
    void StartClick() { ReturnToHub(world()); }
    void upPanelClick();
    void nextPanelClick();

    // Launching game n: hide the hub-only objects, load scene n, set the game
    // id, run the game's launch reset (installed from its registry entry) and
    // report the launch.
    static void Launch(engine::World& world, GameData::GameName game);
    // Returning to the hub: show the hub-only objects, load scene 0, game id 0.
    static void ReturnToHub(engine::World& world);

protected:
    void awake() override;

private:
    void Refresh();
};
