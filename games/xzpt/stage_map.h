#pragma once
// StageMap: the cell views of one board size, the goal's and the board's,
// each n × n and indexed [row][column].
#include "engine/core/ref.h"
#include "games/xzpt/map_item.h"

#include <vector>

namespace XZPT {

struct StageMap {
    std::vector<std::vector<engine::Ref<MapItem>>> goals;
    std::vector<std::vector<engine::Ref<MapItem>>> maps;
};

}  // namespace XZPT
