#pragma once
// 女娲补天's static play state: it outlives scene reloads within one run.
#include <cstdint>

namespace NWBT {

struct NWBTData {
    enum class Pattern : std::int32_t { 未赋值 = 0, 简单 = 1, 困难 = 2, 挑战 = 3 };

    static Pattern nPattern;
    static int xyFieldNumber;   // puzzles in one challenge
    static int dicFieldNumber;  // 1-based number of the current challenge puzzle
    static int punishTime;      // seconds added for each wrong submission

    static void InitTZData() { dicFieldNumber = 1; }
    static void NextTZ() { ++dicFieldNumber; }
    // Called by the hub each time it opens the game.
    static void InitData() { nPattern = Pattern::未赋值; }
};

}  // namespace NWBT
