#pragma once
// StageControl: the stage screen of 旋转拼图. It sets up the three board
// screens (4 × 4, 6 × 6, 8 × 8) when it comes up, shows a dealt stage, turns
// blocks on the rotate buttons, runs the stage clock with its penalties and
// the blind mode's start, watch and submit buttons. One per scene (Instance).
//
// Once a stage is passed it is over: the clock stops, and turns, watches and
// submits do nothing until the next stage is shown.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "games/xzpt/rules.h"
#include "games/xzpt/stage_map.h"

#include <map>
#include <string>
#include <vector>

namespace XZPT {

class RotateControl;

class StageControl : public engine::Component {
public:
    static engine::Ref<StageControl> Instance;

    // The time of the turn animation.
    static constexpr float kTurnSeconds = 0.3f;

    std::string typeName() const override { return "StageControl"; }

    int WatchPunish = 20;  // seconds for looking at the board again (blind)
    int ErrorPunish = 10;  // seconds for a wrong submission
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::GameObject> Map4Panel, Map6Panel, Map8Panel;
    engine::Color HideColor = engine::Color::rgb(0x000000);
    std::vector<engine::Color> ColorList;  // colour k is entry k − 1; filled by the scene

    bool show_flag = true;    // practice: colours always shown
    bool watch_flag = false;  // blind: the board is on view
    float use_time = 0;       // the stage clock, seconds
    int map_index = 0;        // n of the stage shown; 0 before the first
    engine::Ref<engine::Text> time_text;
    engine::Ref<engine::GameObject> start_btn, watch_btn, submit_btn, rotate_obj;
    engine::Ref<engine::GameObject> result_btn;  // brings the pass panel back over a finished board
    std::map<int, StageMap> map_dict;

    // Shows the stage of DataHandler's grids on the size-n screen.
    void ShowMap(int n, bool show, const std::string& name);
    int UseTime() const { return static_cast<int>(use_time); }
    bool IsShow() const { return show_flag || watch_flag; }
    // Whether the stage shown was passed.
    bool Passed() const { return passed_; }

    void OnStartClick();
    void OnWatchClick();
    void OnSubmitClick();
    // Rotate button (i, j) of the size-n screen.
    void OnRotateClick(int n, int i, int j);
    void OnLevelClick();
    void OnHomeClick();
    // The pass panel was hidden: the finished board offers its result again.
    void OfferResult();
    void OnResultClick();

    // The screen of size n (null for other sizes).
    engine::GameObject* MapPanel(int n) const;

protected:
    void awake() override;
    void update() override;

private:
    void SetUpScreen(int n);
    void RefreshBoard();
    void RefreshClock();
    void ShowGoalSymbols(engine::GameObject& screen, const Grid& goal);
    void Pass();
    void Animate(const engine::GameObject& button);

    bool passed_ = false;
    int shown_seconds_ = -1;  // the whole seconds the clock label shows
};

// The names of the cells and buttons of a board screen.
std::string CellName(int r, int c);
std::string ButtonName(int i, int j);

}  // namespace XZPT
