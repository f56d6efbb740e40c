/*
 * Holds the best time of each mode in one map, read from the store at awake and written back whole
 * when a time improves. Levels and Times total that same map.
 */
#include "games/xzpt/game_storer.h"

#include "engine/core/log.h"
#include "games/xzpt/rules.h"
#include "shell/play/level_progress.h"

#include <cstdint>

namespace XZPT {

engine::Ref<GameStorer> GameStorer::Instance;

void GameStorer::awake() {
    Instance.reset(this);
    Load();
}

void GameStorer::Load() {
    std::string text;
    DataStorer::Load(levels_key, text, "");
    if (text.empty()) return;  // nothing stored yet
    std::string problem;
    levels = ReadBestTimes(text, problem);
    if (!problem.empty()) engine::log().warn("旋转拼图: the best times under {}: {}", Key(levels_key), problem);
}

int GameStorer::Levels() const {
    int sum = 0;
    for (const auto& [mode, time] : levels) sum += mode;
    return sum;
}

int GameStorer::Times() const {
    // Added up in 64 bits, so several large times cannot overflow before the total is clamped.
    std::int64_t sum = 0;
    for (const auto& [mode, time] : levels) sum += time;
    return play::ClampedTotal(sum);
}

void GameStorer::Save(int level, int time) {
    if (!IsMode(level) || time < 0) {
        engine::log().error("旋转拼图: no best time {} for mode {}; modes are 1 to 6, times 0 or more", time, level);
        return;
    }
    const auto kept = levels.find(level);
    // A tie returns here too and writes nothing: with 30 kept, 30 and 31 are dropped and 29
    // replaces it.
    if (kept != levels.end() && kept->second <= time) return;
    levels[level] = time;
    DataStorer::Save(levels_key, WriteBestTimes(levels));
}

}  // namespace XZPT
