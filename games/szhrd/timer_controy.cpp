#include "games/szhrd/timer_controy.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/settings_service.h"
#include "games/szhrd/game_controy.h"
#include "games/szhrd/szhrd_identity.h"
#include "shell/core/play_clock_hold.h"
#include "shell/timer/time_manager.h"

#include <limits>

namespace szhrd {

engine::Ref<TimerControy> TimerControy::nInstace;

namespace detail_timer {

std::string timeKey(int n) { return "time" + std::to_string(n); }
// The same clock under this game's own name ("数值华容道time4"): no other game
// writes it, while "time4", "time6" and "time7" are also the play-timer counts
// of games 4, 6 and 7, which set them when they play.
std::string ownTimeKey(int n) { return kGame.name() + timeKey(n); }
constexpr int kAbsent = std::numeric_limits<int>::min();
std::string minTimeKey(int n) { return "minTime" + std::to_string(n); }

}  // namespace detail_timer

void TimerControy::awake() { nInstace.reset(this); }

int TimerControy::read(const std::string& key, int fallback) const {
    auto* settings = world().system<engine::SettingsService>();
    return settings ? settings->store().getInt(key, fallback) : fallback;
}

void TimerControy::write(const std::vector<std::string>& keys, int value) {
    auto* settings = world().system<engine::SettingsService>();
    if (!settings) {
        engine::log().error("数值华容道: no settings store; {} is not kept", keys.front());
        return;
    }
    for (const std::string& key : keys) settings->store().setInt(key, value);
    settings->store().flush();
}

// The own entry is the clock; "time" + n, still written alongside, is read
// only when the own entry is absent (a clock kept before it existed).
int TimerControy::GetTimer(int n) const {
    const int own = read(detail_timer::ownTimeKey(n), detail_timer::kAbsent);
    return own != detail_timer::kAbsent ? own : read(detail_timer::timeKey(n));
}

void TimerControy::SetTimer(int n, int seconds) {
    write({detail_timer::ownTimeKey(n), detail_timer::timeKey(n)}, seconds);
}
int TimerControy::GetMinTime(int n) const { return read(detail_timer::minTimeKey(n)); }

void TimerControy::judMinTame(int n) {
    const int best = GetMinTime(n), now = GetTimer(n);
    if (best == 0 || now < best) write({detail_timer::minTimeKey(n)}, now);
}

void TimerControy::ShowTimer(int n) {
    if (engine::Text* label = showTime.get()) label->text = TImeConversion(GetTimer(n));
}

std::string TimerControy::TImeConversion(int seconds) { return TimeManager::TImeConversion(seconds); }

void TimerControy::update() {
    if (!isStar || PlayClockHold::Held()) return;  // not under the teen-mode lock
    mTimeJud += world().time().deltaTime;
    if (mTimeJud > 1.0f) {
        const GameControy* game = GameControy::nInstace.get();
        if (game && game->gzNumber > 0) {
            const int n = game->gzNumber;
            const int stored = GetTimer(n);
            // A clock at the top of the range stays there rather than wrapping.
            const int t = stored == std::numeric_limits<int>::max() ? stored : stored + 1;
            SetTimer(n, t);
            if (engine::Text* label = showTime.get()) label->text = TImeConversion(t);
        }
        mTimeJud -= 1.0f;
    }
}

}  // namespace szhrd
