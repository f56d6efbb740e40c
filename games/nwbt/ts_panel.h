#pragma once
// TSPanel: the screens around the puzzle: the mode choice (start panel), the
// result (overPanel: title, time used, ranking line) and the panel between
// two challenge puzzles (ggPanel: time so far "HS/Text", progress "JD/Text").
// A right answer that ends a challenge stores its records and is sent to the
// leaderboard. One per scene (nInstace).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <string>

namespace NWBT {

class TSPanel : public engine::Component {
public:
    static engine::Ref<TSPanel> nInstace;

    std::string typeName() const override { return "TSPanel"; }

    engine::Ref<engine::GameObject> startPanel;
    engine::Ref<engine::GameObject> overPanel;
    engine::Ref<engine::Text> nTitle;  // the result's title
    engine::Ref<engine::Text> hsTxt;   // time used
    engine::Ref<engine::Text> pmTxt;   // ranking line
    engine::Ref<engine::GameObject> ggPanel;

    void ShowStarPanel(bool isShow);
    void ShowGGPanel(int nTime);
    void SuccessShow(int nTime);
    void FailShow(int nTime);
    void HideOver();

protected:
    void awake() override;

private:
    void showOver(const std::string& title, int nTime);
};

}  // namespace NWBT
