#pragma once
// GameControl: the 黑白迭代 level flow. It opens the level after the highest
// one passed, loads a level into the target and play boards, records taps
// for undo, runs the hint (a rewarded video, then solution steps at 20
// seconds each) and the pass sequence (best time, highest level, an
// interstitial every third level). One per scene (nInstace).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "shell/play/interstitial_rhythm.h"
#include "shell/play/move_history.h"

#include <optional>
#include <string>
#include <vector>

namespace hbdd {

class LevelControl;
struct LevelFile;

class GameControl : public engine::Component {
public:
    static engine::Ref<GameControl> nInstace;

    // The seconds one hint step adds to the play time.
    static constexpr int kStepPenalty = 20;
    // An interstitial after every third level passed.
    static constexpr play::InterstitialRhythm kInterstitials{3, 1};

    std::string typeName() const override { return "GameControl"; }

    int dicLeve = 0;  // the current level
    engine::Ref<engine::GameObject> targetMap;  // parent of the target board
    engine::Ref<engine::GameObject> playMap;    // parent of the play board
    engine::Ref<LevelControl> nLevelControl;    // the chooser
    engine::Ref<engine::GameObject> gameOver;   // the pass panel
    engine::Ref<engine::GameObject> tgPanel;    // shown when every level is passed
    engine::Ref<engine::GameObject> tsPanel;    // the hint panel
    engine::Ref<engine::GameObject> Creatpanel;  // the creation tool's panel
    engine::Ref<engine::Text> timeTxt;          // the running time
    play::MoveHistory<engine::Vec2> djList;     // play-board taps since the level was loaded
    bool isShow = false;                        // a hint video was started on this level

    void AddPClick(engine::Vec2 nV);
    // Creation mode: no target board.
    bool IsCrete() const;
    // Undo: flips the last tap back.
    void cxClick();
    // Hint button.
    void TSBtn();
    // The hint panel's next-step button.
    void xybClick();
    void PassLevel();
    void ShowGameOver(bool isOver);

    void Loadleve(int nLeve);
    // The chooser was closed: with every level passed and none on the stage, the all-passed panel again.
    void ChooserClosed();
    void NextLeveClick();
    void RepleaseLeveClick();
    // Destroys both boards.
    void InitMap();

    // Reads level n ("Gamehbdd/Map" + n); nullopt, logged, when it is missing or bad.
    std::optional<LevelFile> ReadLevel(int nLeve) const;

protected:
    void awake() override;
    void start() override;

private:
    void OnHintGranted();
    void ShowTime(int seconds);
};

}  // namespace hbdd
