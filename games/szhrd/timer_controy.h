#pragma once
// TimerControy: 数值华容道's own clock, one per board size. The stored value
// "time" + n is the clock: while it runs, each time more than a second has
// gathered it adds one to the stored time of the size being played and shows
// it in the label (the clock object's child "Text"). The best time of size n
// is "minTime" + n (0 = none yet).
//
// "time4", "time6" and "time7" are also the play-timer entries of games 4, 6
// and 7 (TimeManager keys its count by game number), which set them when they
// play. So the clock is also kept under this game's own name
// ("数值华容道time" + n), which is what is read once it exists.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <string>
#include <vector>

namespace szhrd {

class TimerControy : public engine::Component {
public:
    static engine::Ref<TimerControy> nInstace;

    std::string typeName() const override { return "TimerControy"; }

    bool isStar = false;                 // the clock runs
    float mTimeJud = 0;                  // seconds gathered toward the next tick
    engine::Ref<engine::Text> showTime;  // the label

    void StarTimer() { isStar = true; }
    void StopTimer() { isStar = false; }
    int GetTimer(int n) const;
    void SetTimer(int n, int seconds);
    // The best time of size n becomes its current time when there is none yet
    // or the current one is smaller.
    void judMinTame(int n);
    int GetMinTime(int n) const;
    // The label shows the stored time of size n.
    void ShowTimer(int n);

    static std::string TImeConversion(int seconds);

protected:
    void awake() override;
    void update() override;

private:
    int read(const std::string& key, int fallback = 0) const;
    // Writes `value` under every key, then saves the store once.
    void write(const std::vector<std::string>& keys, int value);
};

}  // namespace szhrd
