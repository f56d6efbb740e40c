#pragma once
// GameControl: 异行谜盘's flow. The scene opens on the stage last played;
// stages unlock in order; a pass records the time, opens the next stage for
// the next start and, from AdsLeast on, brings an interstitial on even
// stages before the time line is filled in. Home submits (3, MaxPass,
// Times) and returns to the hub. Four screens, one shown at a time (the pass
// panel over the stage). One per scene (Instance).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "shell/play/hub_exit.h"

namespace yxmp {

class GameControl : public engine::Component {
public:
    static engine::Ref<GameControl> Instance;

    static constexpr const char* kComingSoon = "正在加紧制作,敬请期待!";
    static constexpr const char* kLocked = "关卡未解锁!";

    std::string typeName() const override { return "GameControl"; }

    int ShowLevel = 65;  // buttons in the level list
    int MaxLevel = 60;   // stages that exist
    int AdsLeast = 3;    // the first stage whose pass may bring an interstitial
    int NowLevel = 1;    // the stage on screen

    engine::Ref<engine::GameObject> StagePanel, LevelPanel, PassPanel, EditorPanel;
    engine::Ref<play::HubExit> hubExit;  // the way home (Escape takes it too)

    void PlayHandle();
    void PlayChose(int level);
    void PlayNext();
    void PlayLast();
    void PassHandle();
    void LevelHandle();
    // Opens the editor; only with an authoring root.
    void EditHandle();
    // Plays the grids in memory as stage `level` (the editor's try).
    void TryHandle(int level);
    void HomeHandle();
    // Shows `panel` and hides the other three screens.
    void ShowPanel(engine::GameObject* panel);

    // What home submits: (MaxPass, Times).
    static play::Submission Result();

protected:
    void awake() override;
    void start() override;
};

}  // namespace yxmp
