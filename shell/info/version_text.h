#pragma once
// Version texts "major.minor[.more...]": only the first two pieces count.
#include <optional>
#include <string_view>
#include <utility>

// The major and minor number; nothing when there are fewer than two pieces
// or either is not an integer.
std::optional<std::pair<int, int>> MajorMinor(std::string_view version);
