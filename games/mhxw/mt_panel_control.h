#pragma once
// MTPanelControl: the blind-push panel of a contest. First the colours show
// (mpckImgPanel, with start); start hides them (yxPanel, with submit and
// peek). A wrong submission and every peek add GameConfig::punishTime
// seconds to the play time; a peek shows the colours until start is pressed
// again. Submit and peek wait for a running slide to end; on a passed board
// they do nothing.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

#include <string>

class AdsControl;
class TimeManager;

namespace mhxw {

class MapControy;

class MTPanelControl : public engine::Component {
public:
    std::string typeName() const override { return "MTPanelControl"; }

    engine::Ref<engine::GameObject> mpckImgPanel;  // colours visible, the start button
    engine::Ref<engine::GameObject> yxPanel;       // blind, the submit and peek buttons

    void ShowMpckImgPanel();
    void ShowYxPanel();
    // Start: the blind phase.
    void StarGameClick();
    // Submit.
    void TJClick();
    // Peek.
    void CKClick();

    // The toasts: "答案错误,罚时:20秒" and "查看罚时:20秒".
    static std::string WrongText();
    static std::string PeekText();

protected:
    void awake() override;

private:
    // Runs `action` once the board is still (at once, or when the running
    // slide ends); nothing without a live board.
    void OnStillBoard(void (MTPanelControl::*action)());
    void Submit();
    // A wrong submission's interstitial, with the toast after it and the
    // clock held while it covers the board.
    void ShowWrongAdvert(AdsControl& ads, MapControy& map, TimeManager* timer);
    void Peek();
};

}  // namespace mhxw
