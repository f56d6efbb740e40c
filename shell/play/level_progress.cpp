/*
 * Works out level states and totals from plain numbers, and reads or writes progress through
 * DataSave under the game's two ids. LevelProgress caches nothing, so each call goes back to the
 * store.
 */
#include "shell/play/level_progress.h"

#include "engine/core/log.h"
#include "shell/data/data_save.h"

#include <algorithm>
#include <limits>

namespace play {

LevelState StateOfLevel(int level, int passedUpTo, int levelCount) {
    // Tested before levelCount, so a level within passedUpTo counts as passed even beyond the
    // count. With passedUpTo 3 of 5 levels, 1 to 3 are passed, 4 is open and 5 is locked.
    if (level >= 1 && level <= passedUpTo) return LevelState::Passed;
    // Compared in 64 bits: a stored maximum of INT_MAX has no "next".
    if (level >= 1 && level <= levelCount && static_cast<std::int64_t>(level) == std::int64_t{passedUpTo} + 1)
        return LevelState::Open;
    return LevelState::Locked;
}

int ClampedTotal(std::int64_t total) {
    // Clamping in 64 bits comes before the cast, so 3000000000 gives 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

int LevelProgress::MaxLevel() const { return DataSave::GetMaxLeve(game_.maxLevelId); }

int LevelProgress::PassedUpTo() const { return DataSave::GetPassedLeve(game_.maxLevelId); }

int LevelProgress::RecordPass(int level, int seconds) const {
    int best = 0;
    if (seconds > 0) {
        best = DataSave::SetBestTime(game_.bestTimeId, level, seconds);
    } else {
        // A level solved within its first second is normal play, not a fault.
        engine::log().info("{}: level {} passed in {} s; no time is kept for it", game_.name(), level, seconds);
        best = DataSave::GetBestTime(game_.bestTimeId, level);
    }
    // Runs for both branches, so an untimed pass still counts.
    DataSave::SetMaxLeve(game_.maxLevelId, level);
    return best;
}

int LevelProgress::BestTime(int level) const { return DataSave::GetBestTime(game_.bestTimeId, level); }

std::int64_t LevelProgress::BestTimeSum(int upTo) const {
    std::int64_t total = 0;
    // An upTo below 1 skips the loop and gives 0.
    for (int l = 1; l <= upTo; ++l) total += DataSave::GetBestTime(game_.bestTimeId, l);
    return total;
}

}  // namespace play
