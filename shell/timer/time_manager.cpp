/*
 * Turns frame time into a stored count of seconds for the game being played, and keeps a lowest
 * time per level beside it. The running count lives in the settings store, not in a member:
 * update() reads it back through GetTimer, adds one and writes it with SetTimer, so a value a game
 * sets in between is picked up at the next counted second. StarTime and StopTime only switch that
 * loop on and off.
 */
#include "shell/timer/time_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/settings_service.h"
#include "shell/core/game_data.h"
#include "shell/core/play_clock_hold.h"

#include <limits>

engine::Ref<TimeManager> TimeManager::nInstace;

namespace {

constexpr const char* kTimeKey = "time";
constexpr const char* kOptimalKey = "OptimalTime";

int currentGame() { return static_cast<int>(GameData::dicGame); }

std::string optimalKey(int nLevel) { return ToString(GameData::dicGame) + kOptimalKey + std::to_string(nLevel); }

}  // namespace

void TimeManager::awake() { nInstace.reset(this); }

// Looked up on each call and may return null, so callers must have a fallback: reads give 0 and
// writes are skipped.
engine::SettingsStore* TimeManager::store(const char* operation) const {
    if (auto* settings = world().system<engine::SettingsService>()) return &settings->store();
    engine::log().error("TimeManager.{}: no settings store; times are not kept", operation);
    return nullptr;
}

void TimeManager::StarTime(engine::Text* nTxt) {
    if (!nTxt) engine::log().warn("TimeManager.StarTime: no text to show the count in; counting without it");
    showTime.reset(nTxt);
    isStar = true;
}

void TimeManager::StopTime() { isStar = false; }

int TimeManager::GetTimer(int nType) const {
    auto* s = store("GetTimer");
    return s ? s->getInt(kTimeKey + std::to_string(nType), 0) : 0;
}

void TimeManager::SetTimer(int nType, int nTime) {
    auto* s = store("SetTimer");
    if (!s) return;
    s->setInt(kTimeKey + std::to_string(nType), nTime);
    s->flush();
}

void TimeManager::SaveOptimal(int nLevel, int nTime) {
    auto* s = store("SaveOptimal");
    if (!s) return;
    const int stored = GetOptimal(nLevel);
    if (nTime < 0) {
        engine::log().warn("TimeManager.SaveOptimal: negative time {} for level {} ignored", nTime, nLevel);
        return;
    }
    // A stored 0 means no record, so the first time is taken whatever its size. With 40 stored, 35
    // is written, while 50 and 0 are not.
    if (stored != 0 && (stored < nTime || nTime == 0)) return;
    s->setInt(optimalKey(nLevel), nTime);
    s->flush();
}

int TimeManager::GetOptimal(int nLevel) const {
    auto* s = store("GetOptimal");
    return s ? s->getInt(optimalKey(nLevel), 0) : 0;
}

std::string TimeManager::TImeConversion(int nTime) {
    if (nTime > 60) {
        const int m = nTime / 60;
        const int s = nTime % 60;
        if (s != 0) return std::to_string(m) + " 分 " + std::to_string(s) + " 秒";
        return std::to_string(m) + " 分 ";
    }
    return std::to_string(nTime) + "秒";
}

void TimeManager::update() {
    // Time under a cover (the teen-mode lock) is not play: nothing gathers.
    if (!isStar || PlayClockHold::Held()) return;
    mTimeJud += world().time().deltaTime;
    if (mTimeJud > 1.0f) {
        const int game = currentGame();
        const int count = GetTimer(game);
        // A count at the top of the range stays there rather than wrapping.
        const int t = count == std::numeric_limits<int>::max() ? count : count + 1;
        SetTimer(game, t);
        if (auto* text = showTime.get()) text->text = TImeConversion(t);
        // Subtracts the second instead of clearing, so the fraction carries over: 0.9 + 0.2 gives
        // 1.1, counts one second and leaves 0.1.
        mTimeJud -= 1.0f;
    }
}
