#pragma once
// PanelControy: the teen-mode overlay's controller. It owns the panels
// (1 the offer, 2 what teen mode does, 3 turning it on, 4 its settings,
// 5 changing the password, 6 turning it off, 7 the lock, 8 the
// remaining-time notice), the help popup, the teen-mode button
// PanelNSNBtn, and the back stack of the panels in the order shown.
// The lock (Panel7) stays up while it is due, whatever asks to hide it, and
// while it covers a game that game's play clock stands still (PlayClockHold).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "shell/core/play_clock_hold.h"
#include "shell/feedback/panel_ts_script.h"

#include <cstdint>
#include <string>
#include <vector>

class TimeJud;

class PanelControy : public engine::Component, public PlayClockHold {
public:
    static engine::Ref<PanelControy> nInstace;
    static inline const std::string isFCMPatternName = "FCMPattern";

    std::string typeName() const override { return "PanelControy"; }

    engine::Ref<engine::GameObject> Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8;
    engine::Ref<PanelTSScript> PanelTS;
    engine::Ref<engine::GameObject> PanelNSNBtn;
    std::int32_t isFCMPattern = 0;  // copy of "FCMPattern": 1 on, else off
    std::vector<engine::Ref<engine::GameObject>> openObj;  // the back stack, top last

    // Refreshes the whole overlay: at start, after every unlock, on a new day.
    void InitUI();
    // Today's allowance by the day of the week.
    void JudDayTime();

    // false hides the panel; true hides panels 1, 2, 3, 7 and 8, then shows
    // it on top of the back stack.
    void ShowPanel1(bool isShow);
    void ShowPanel2(bool isShow);
    void ShowPanel3(bool isShow);
    void ShowPanel4(bool isShow);
    void ShowPanel5(bool isShow);
    void ShowPanel6(bool isShow);
    void ShowPanel7(bool isShow);  // true does nothing while the lock shows
    void ShowPanel8(bool isShow);  // the notice and PanelNSNBtn take turns
    void ShowPanelTS(const std::string& nBody);

    void CloseFCM();  // hides the whole overlay
    void HidAll();    // hides PanelNSNBtn, every panel and the popup
    TimeJud* GetTimeJud();

    void ShowObj(engine::GameObject* obj);  // show, and move to the top of the back stack
    void HidObj(engine::GameObject* obj);   // hide; the stack is left as it is
    void ReturnBtn();                       // back: the bottom entry always stays
    void HidAllPanel();                     // hides panels 1, 2, 3, 7 (unless due) and 8

    // Teen mode is on and it is night, or today's allowance is used up: only
    // the guardian's password (or the morning) lifts the lock.
    bool LockDue();
    // The lock is on screen.
    bool HoldsPlayClock() const override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void showPanel(engine::Ref<engine::GameObject>& panel, bool isShow);
};
