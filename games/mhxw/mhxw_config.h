#pragma once
// 摸黑校位's static configuration: the chosen mode and board size outlive
// scene reloads (the hub resets the mode on every launch), the slide
// directions and the penalty. Free of the engine: the rules and the tools
// read it too.
#include <cstdint>

namespace mhxw {

struct GameConfig {
    // A slide's direction.
    enum class fx : std::int32_t { 左边 = 1, 右边 = 2, 上边 = 3, 下边 = 4 };
    // The mode: none chosen, practice, contest (the blind push).
    enum class ms : std::int32_t { 未选择 = 0, 试炼 = 1, 比赛 = 2 };

    // Seconds a wrong submission and a peek each add to the play time.
    static constexpr std::int32_t punishTime = 20;
    static std::int32_t gzNumer;  // the board size n (4, 6 or 8)
    static ms nMS;

    // Called by the hub each time it opens the game.
    static void InitConfig() { nMS = ms::未选择; }
};

}  // namespace mhxw
