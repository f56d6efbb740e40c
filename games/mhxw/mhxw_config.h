#pragma once
// 摸黑校位's static configuration: the chosen mode outlives scene reloads.
#include <cstdint>

namespace mhxw {

struct GameConfig {
    enum class ms : std::int32_t { 未选择 = 0, 试炼 = 1, 比赛 = 2 };
    static ms nMS;
    // Called by the hub each time it opens the game.
    static void InitConfig() { nMS = ms::未选择; }
};

}  // namespace mhxw
