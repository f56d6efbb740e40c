#pragma once
// Whether a level of 方块迷途 can be played: solved, open, or not yet reached.
#include <cstdint>

namespace slidebox {
enum class LevelStatus : std::int32_t { Passed = 0, UnLocked = 1, Locked = 2 };
}  // namespace slidebox
