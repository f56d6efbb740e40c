#pragma once
// Level progress of a game kept with the shared progress store (DataSave):
// the highest level under the game's max-level id, a best time per level
// under its best-time id. A level is passed, open (the next to play) or
// locked; a recorded pass raises the highest level and keeps the better
// time; the best times add up in 64 bits, so a total never wraps.
#include "shell/play/game_identity.h"

#include <cstdint>

namespace play {

enum class LevelState { Passed, Open, Locked };

// The state of `level` (1-based) when levels 1..passedUpTo are passed and
// `levelCount` levels exist: the one after the last passed is open.
LevelState StateOfLevel(int level, int passedUpTo, int levelCount);

// A 64-bit total as the leaderboard's 32-bit value: clamped, never wrapped.
int ClampedTotal(std::int64_t total);

class LevelProgress {
public:
    explicit LevelProgress(const GameIdentity& game) : game_(game) {}

    // The highest level reached, at least 1 (the first read stores 1, as
    // DataSave::GetMaxLeve does).
    int MaxLevel() const;
    // The highest level passed, 0 when nothing is stored; stores nothing.
    int PassedUpTo() const;
    LevelState StateOf(int level, int levelCount) const { return StateOfLevel(level, MaxLevel(), levelCount); }

    // A pass of `level` in `seconds`: keeps the lower of the stored best time
    // and `seconds`, then raises the highest level to `level`. A time of 0 or
    // below is no time (0 reads as "none"): the pass still counts, but no
    // time is stored (logged). Returns the best time now stored, 0 for none.
    int RecordPass(int level, int seconds) const;
    int BestTime(int level) const;
    // The best times of levels 1..upTo added up (missing ones count 0).
    std::int64_t BestTimeSum(int upTo) const;
    // The same, clamped into the leaderboard's 32-bit value.
    int BestTimeTotal(int upTo) const { return ClampedTotal(BestTimeSum(upTo)); }

private:
    GameIdentity game_;
};

}  // namespace play
