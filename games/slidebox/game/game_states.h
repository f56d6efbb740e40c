#pragma once
// What the game controller is doing.
#include <cstdint>

namespace slidebox {
enum class GameStates : std::int32_t { NonPlay = 0, PreGame = 1, Playing = 2, PostGame = 3 };
}  // namespace slidebox
