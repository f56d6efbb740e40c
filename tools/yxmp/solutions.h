#pragma once
// tools/yxmp/solutions.json: the shortest solution of each shipped stage,
// kept beside the tools, not under resources/ (the game never reads it).
// {"stages": [{"stage": 1, "swipes": [{"x": 0, "y": 2, "direction": "Right"}, …]}, …]},
// a swipe naming the piece's cell before it and its direction.
#include "tools/yxmp/solver.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace yxmp_tools {

using Solutions = std::map<int, std::vector<Swipe>>;  // stage → swipes

std::string WriteSolutions(const Solutions& solutions);
// nullopt, with the reason in `error`, when the text is not such a file.
std::optional<Solutions> ParseSolutions(const std::string& text, std::string& error);

}  // namespace yxmp_tools
