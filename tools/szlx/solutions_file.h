#pragma once
// tools/szlx/solutions.json: each shipped stage's recorded cover (each
// line's cell indices from its start cell), whether the solver proved it the
// only one, and the solver's steps. Kept beside the tools, not among the
// resources the game reads.
#include "games/szlx/rules.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace szlx_tools {

struct RecordedSolution {
    std::vector<szlx::Line> lines;
    bool unique = false;
    std::int64_t nodes = 0;
};

// Stage number → its record.
using Solutions = std::map<int, RecordedSolution>;

std::string WriteSolutions(const Solutions& solutions);
// nullopt with `error` set when the text is not a solutions file.
std::optional<Solutions> ParseSolutions(const std::string& text, std::string& error);

}  // namespace szlx_tools
