#pragma once
// BtnScript: the scene's buttons and the start of a puzzle. The mode buttons
// choose 简单 (the net alone), 困难 (the net among decoys) or 挑战 (three
// puzzles against the clock, 30 s for each wrong submission); submitting
// checks the answers; the challenge goes from puzzle to puzzle by reloading
// the scene. One per scene (nInstace).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <string>

namespace play { class HubExit; }

namespace NWBT {

class BtnScript : public engine::Component {
public:
    static engine::Ref<BtnScript> nInstace;

    std::string typeName() const override { return "BtnScript"; }

    engine::Ref<engine::Text> timeTxt;         // the running time
    engine::Ref<engine::GameObject> tzPanel;   // challenge progress, label "ProgressText/Text"
    engine::Ref<play::HubExit> hubExit;        // the way home
    // 换一题: hidden during a challenge, where a new first puzzle would also
    // start the clock afresh and wipe the penalties.
    engine::Ref<engine::GameObject> playButton;

    void SimpleClick();
    void DifficultyClick();
    void ChallengeClick();
    void PlayGame();
    void TJClick();
    void SRClick();
    void TZNextClick();
    void RepleClick();
    void XZPanelClick();
    void StarScenClick();
    void GetDataClick();
    void ZKClick();

    void StartGame();

protected:
    void awake() override;
    void start() override;
    // Closes a prompt of this game still open (Escape leaves with it open):
    // the tip panel lives above every scene and would stay over the hub.
    void onDestroy() override;

private:
    void chooseMode(int mode);
};

}  // namespace NWBT
