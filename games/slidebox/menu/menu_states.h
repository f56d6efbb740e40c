#pragma once
// The game's screens.
#include <cstdint>

namespace slidebox {
enum class MenuStates : std::int32_t {
    PreInGame = 0,
    InGame = 1,
    LevelComplete = 2,
    LevelChoose = 3,
    LevelSkipped = 4,  // has no screen of its own
    Rate = 5,
};
}  // namespace slidebox
