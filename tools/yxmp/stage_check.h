#pragma once
// What every shipped 异行谜盘 stage must be: a well-formed stage with at least
// one target, not passed at the start, fitting the stage screen at scale 1,
// its recorded solution passing it exactly at its last swipe and (when
// `prove`) no shorter solution existing.
#include "games/yxmp/rules.h"
#include "tools/yxmp/solver.h"

#include <string>
#include <vector>

namespace yxmp_tools {

struct StageCheck {
    std::vector<std::string> faults;  // empty: sound
    std::size_t explored = 0;         // boards the proof explored
};

StageCheck CheckStage(const yxmp::StageData& stage, const std::vector<Swipe>& recorded, bool prove);

}  // namespace yxmp_tools
