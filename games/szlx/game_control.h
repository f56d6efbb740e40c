#pragma once
// GameControl: the 数字连线 level flow: which level is played, the pass
// sequence (time stored, next level to open, an interstitial on even levels
// from AdsLeast, the pass panel), the way to the chooser and the editor, and
// home (through the frame's HubExit, which submits (8, MaxPass, Times)).
// On the scene's logic object; Instance is set when it starts.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "shell/play/interstitial_rhythm.h"

namespace szlx {

class GameControl : public engine::Component {
public:
    static engine::Ref<GameControl> Instance;

    std::string typeName() const override { return "GameControl"; }

    int ShowLevel = 63;  // chooser buttons
    int MaxLevel = 60;   // the highest level that exists
    int NowLevel = 1;
    int AdsLeast = 4;    // interstitials on even levels from this one on
    bool IsDebug = true; // the editor buttons show
    engine::Ref<engine::GameObject> StagePanel, ChosePanel, PassPanel, EditorPanel;

    // Interstitials after passing an even level from AdsLeast on.
    play::InterstitialRhythm Rhythm() const { return {2, AdsLeast}; }

    void PlayHandle();
    void PlayChose(int level);
    void PlayLast();
    void PlayNext();
    void TryHandle(int level);
    void PassHandle();
    void HomeHandle();
    void ChoseHandle();
    void EditHandle(int stage);
    void ShowPanel(engine::GameObject* panel);

protected:
    void awake() override;
    void start() override;
};

}  // namespace szlx
