/*
 * Decides which teen-mode panel is on screen and remembers the order for going back. InitUI clears
 * the back stack, sets the day's allowance and reloads the saved flag, then picks the offer, the
 * lock or the remaining-time notice. The ShowPanel methods go through showPanel, which hides the
 * panels listed in HidAllPanel and puts the new one on top of openObj. LockDue is worked out
 * afresh on each call from the flag, the hour and the seconds used, so it needs the allowance and
 * the flag set first.
 */
#include "teen/panel_controy.h"

#include "engine/core/world.h"
#include "shell/core/game_config.h"
#include "teen/fcm_data_save.h"
#include "teen/time_jud.h"

#include <algorithm>

engine::Ref<PanelControy> PanelControy::nInstace;

void PanelControy::awake() {
    nInstace.reset(this);
    PlayClockHold::Register(this);
}

void PanelControy::onDestroy() { PlayClockHold::Unregister(this); }

// The first refresh waits for the first frame, when every part of the
// overlay (and the clock the program runs with) is in place.
void PanelControy::start() { InitUI(); }

void PanelControy::InitUI() {
    // The panels shown before a refresh are forgotten, so ReturnBtn cannot lead back to them.
    openObj.clear();
    HidAllPanel();
    JudDayTime();
    isFCMPattern = FCM::DataSave::GetSaveDataInt(isFCMPatternName);
    if (isFCMPattern != 1) {
        ShowPanel1(true);
        return;
    }
    // Checked before counting starts: a day already used up gets the lock, not the notice.
    if (LockDue()) {
        // At once: no notice of time left that the next second takes back.
        ShowPanel7(true);
        return;
    }
    if (auto* timer = GetTimeJud()) timer->isStar = true;
    ShowPanel8(true);
}

void PanelControy::JudDayTime() {
    const int weekday = world().clock().localTime().tm_wday;  // 0 Sunday ... 6 Saturday
    const bool weekend = weekday == 0 || weekday == 6;
    GameConfig::todayOnlineTime = weekend ? GameConfig::holidayOnLineTime : GameConfig::onLineTime;
}

void PanelControy::showPanel(engine::Ref<engine::GameObject>& panel, bool isShow) {
    if (!isShow) {
        HidObj(panel.get());
        return;
    }
    HidAllPanel();
    ShowObj(panel.get());
}

void PanelControy::ShowPanel1(bool isShow) { showPanel(Panel1, isShow); }
void PanelControy::ShowPanel2(bool isShow) { showPanel(Panel2, isShow); }
void PanelControy::ShowPanel3(bool isShow) { showPanel(Panel3, isShow); }
void PanelControy::ShowPanel4(bool isShow) { showPanel(Panel4, isShow); }
void PanelControy::ShowPanel5(bool isShow) { showPanel(Panel5, isShow); }
void PanelControy::ShowPanel6(bool isShow) { showPanel(Panel6, isShow); }

void PanelControy::ShowPanel7(bool isShow) {
    // A repeated request would otherwise hide the other panels again and push the lock once more.
    if (isShow && Panel7 && Panel7->activeSelf()) return;
    if (!isShow && LockDue()) return;  // only lifting it hides it
    showPanel(Panel7, isShow);
}

bool PanelControy::LockDue() {
    if (isFCMPattern != 1) return false;
    if (TimeJud::isNight()) return true;
    TimeJud* timer = GetTimeJud();
    // The comparison is strict: with an allowance of 5400, 5400 seconds used is not yet due and
    // 5401 is.
    return timer && GameConfig::todayOnlineTime < timer->UsedToday();
}

// Tests the whole hierarchy, since a lock under a hidden parent is still active itself but covers
// nothing.
bool PanelControy::HoldsPlayClock() const { return Panel7 && Panel7->activeInHierarchy(); }

void PanelControy::ShowPanel8(bool isShow) {
    showPanel(Panel8, isShow);
    if (PanelNSNBtn) PanelNSNBtn->setActive(!isShow);
}

void PanelControy::ShowPanelTS(const std::string& nBody) {
    if (auto* popup = PanelTS.get()) popup->ShowPanel(nBody);
}

void PanelControy::CloseFCM() { gameObject().setActive(false); }

void PanelControy::HidAll() {
    HidObj(PanelNSNBtn.get());
    for (auto* panel : {&Panel1, &Panel2, &Panel3, &Panel4, &Panel5, &Panel6, &Panel7, &Panel8}) HidObj(panel->get());
    if (auto* popup = PanelTS.get()) popup->HidPanel();
}

TimeJud* PanelControy::GetTimeJud() { return gameObject().getComponent<TimeJud>(); }

void PanelControy::ShowObj(engine::GameObject* obj) {
    if (!obj) return;
    // Taking out the old entry first keeps each object in the stack once: showing 2 on 1, 2, 3
    // gives 1, 3, 2.
    openObj.erase(std::remove_if(openObj.begin(), openObj.end(), [obj](const auto& o) { return o.get() == obj; }),
                  openObj.end());
    openObj.emplace_back(obj);
    obj->setActive(true);
}

void PanelControy::HidObj(engine::GameObject* obj) {
    if (obj) obj->setActive(false);
}

void PanelControy::ReturnBtn() {
    if (openObj.size() <= 1) return;
    // Holds its own reference, because pop_back destroys the one in the stack before the panel is
    // hidden.
    engine::Ref<engine::GameObject> top = openObj.back();
    openObj.pop_back();
    HidObj(top.get());
    if (openObj.size() > 1) ShowObj(openObj.back().get());
}

void PanelControy::HidAllPanel() {
    for (auto* panel : {&Panel1, &Panel2, &Panel3, &Panel8}) HidObj(panel->get());
    if (!LockDue()) HidObj(Panel7.get());
}
