#pragma once
// Time penalties added to the running play time (TimeManager, under the
// game being played), with their toast: "罚时:" + seconds + "秒" by default
// (games name their penalties differently: "查看罚时:", "答案错误,罚时:").
#include "engine/ui/graphic.h"

#include <string>
#include <string_view>

namespace play {

inline constexpr std::string_view kPenaltyPrefix = "罚时:";

// "罚时:20秒".
std::string PenaltyText(int seconds, std::string_view prefix = kPenaltyPrefix);

// Adds `seconds` to the stored play time of the current game, shows the new
// time in `shown` (when given) and the penalty in the toast. Returns the new
// time; with no play timer nothing is added (logged) and 0 is returned.
int AddTimePenalty(int seconds, engine::Text* shown = nullptr, std::string_view prefix = kPenaltyPrefix);

}  // namespace play
