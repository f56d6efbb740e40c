/*
 * Counts the seconds used today and raises the lock. While teen mode is on, update gathers frame
 * time and, for each full second, advances the saved count if isStar is set, then calls PDTime.
 * That either starts a new day through InitTime or opens Panel7 for night or a spent allowance.
 */
#include "teen/time_jud.h"

#include "engine/core/world.h"
#include "shell/core/game_config.h"
#include "teen/fcm_data_save.h"
#include "teen/is_jud_night.h"
#include "teen/panel_controy.h"

#include <cstdio>

engine::Ref<TimeJud> TimeJud::nInstace;

std::string LocalDateText(engine::World& world) {
    const std::tm local = world.clock().localTime();
    char text[40];  // room for any int, so the format can never truncate
    std::snprintf(text, sizeof text, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

void TimeJud::awake() {
    nInstace.reset(this);
    afterTime = GetTimer();
}

void TimeJud::update() {
    auto* panels = PanelControy::nInstace.get();
    if (!panels || panels->isFCMPattern != 1) return;
    const float frame = world().time().deltaTime;
    if (frame > kLongestCountedFrame) return;
    mTimeJud += frame;
    if (mTimeJud <= 1.0f) return;
    // Read from the save, not from afterTime, so a count written by SetTestTime takes effect at
    // the next second.
    const int counted = GetTimer();
    if (isStar) {
        afterTime = counted + 1;
        SetTimer(afterTime);
    }
    // Only one second is taken off, so the rest carries over: a frame of 3 seconds counts one now
    // and leaves 2 for the following frames.
    mTimeJud -= 1.0f;
    PDTime();
}

void TimeJud::InitTime() {
    afterTime = 0;
    SetTimer(0);
    isStar = true;
    if (auto* panels = PanelControy::nInstace.get()) panels->InitUI();
}

void TimeJud::SetTimer(int nTime) { FCM::DataSave::SetSaveData(saveNmae, nTime); }
int TimeJud::GetTimer() const { return FCM::DataSave::GetSaveDataInt(saveNmae); }
std::string TimeJud::GetSameDay() const { return FCM::DataSave::GetSaveData(sameDayName); }
void TimeJud::SetSameDay(const std::string& nTime) { FCM::DataSave::SetSaveData(sameDayName, nTime); }

// With an allowance of 5400 seconds the count becomes 5220.
void TimeJud::SetTestTime() { SetTimer(GameConfig::todayOnlineTime - 180); }

bool TimeJud::isNight() {
    auto* night = IsJudNight::nInstace.get();
    if (!night || night->dicNumber != 1) return false;
    const int hour = night->world().clock().localTime().tm_hour;
    // The night spans midnight, hence "or": from 22 to 8, hours 23 and 7 are night, while 8 is
    // not.
    return hour >= GameConfig::nightStarTime || hour < GameConfig::endMorning;
}

bool TimeJud::isSameDay() {
    const std::string today = LocalDateText(world());
    if (today == GetSameDay()) return true;
    // Storing the date means a new day is reported once, so the caller must reset the count on
    // that false.
    SetSameDay(today);
    return false;
}

int TimeJud::UsedToday() { return GetSameDay() == LocalDateText(world()) ? afterTime : 0; }

void TimeJud::PDTime() {
    if (!isSameDay()) {
        InitTime();
        return;
    }
    if (isNight() || GameConfig::todayOnlineTime < afterTime) {
        // This stops the count but not the checks: update still calls PDTime, so a new day is
        // noticed during a lock.
        isStar = false;
        if (auto* panels = PanelControy::nInstace.get()) panels->ShowPanel7(true);
    }
}
