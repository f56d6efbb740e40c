#pragma once
// TimeJud: the teen mode's daily count. While teen mode is on it counts the
// seconds the app is in use, at most one a frame, and after each counted
// second checks for a new day, the night block and the day's allowance.
// The count lives under "FCM_Time" with its date ("yyyyMMdd", local time)
// under "SameDay", so a lock survives a restart. Date and hour come from the
// world's clock; a frame longer than 10 seconds (a return from the
// background) is not counted at all.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <cstdint>
#include <string>

class TimeJud : public engine::Component {
public:
    static engine::Ref<TimeJud> nInstace;

    std::string typeName() const override { return "TimeJud"; }

    static inline const std::string saveNmae = "FCM_Time";
    static inline const std::string sameDayName = "SameDay";
    static constexpr float kLongestCountedFrame = 10.0f;  // seconds

    bool isStar = false;         // counting is on
    std::int32_t afterTime = 0;  // seconds used today
    float mTimeJud = 0;          // fraction of a second not yet counted

    // Today's count back to 0 (a full new allowance), counting on, overlay refreshed.
    void InitTime();
    void SetTimer(int nTime);
    int GetTimer() const;
    void StarTime() { isStar = true; }
    void StopTime() { isStar = false; }
    std::string GetSameDay() const;
    void SetSameDay(const std::string& nTime);
    // Test aid: the count three minutes before the lock.
    void SetTestTime();

    // Night block: only with the remote switch on, from nightStarTime to endMorning.
    static bool isNight();
    // True when the stored date is today; otherwise stores today and is false.
    bool isSameDay();
    // Seconds used today as far as the notice is concerned: the stored count
    // belongs to an earlier day until the first counted second starts today's,
    // so until then none of today's allowance is used. Reads only.
    int UsedToday();
    // The checks after each counted second.
    void PDTime();

protected:
    void awake() override;
    void update() override;
};

// The local date of the world's clock as "yyyyMMdd".
std::string LocalDateText(engine::World& world);
