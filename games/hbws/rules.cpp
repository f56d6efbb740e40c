/*
 * Converts cells to and from their names and reduces a tap sequence to the steps worth keeping.
 * Parsing checks form only, so a caller must still test the position against its block.
 */
#include "games/hbws/rules.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <tuple>

namespace hbws {

namespace {

// One field of a cell name: 1 to 4 digits.
std::optional<int> field(std::string_view text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    // from_chars would stop quietly at the "a" of "12a", so every character is tested first. With
    // at most four digits the value stays within 9999 and cannot overflow.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::string CellName(CubePos p) {
    return std::to_string(p.x) + "_" + std::to_string(p.y) + "_" + std::to_string(p.z);
}

std::optional<CubePos> ParseCellName(std::string_view name) {
    const auto first = name.find('_');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = name.find('_', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto x = field(name.substr(0, first));
    const auto y = field(name.substr(first + 1, second - first - 1));
    // The last field takes all the rest, so "3_1_4_5" fails on "4_5" and "3_1_" on an empty field.
    const auto z = field(name.substr(second + 1));
    if (!x || !y || !z) return std::nullopt;
    return CubePos{*x, *y, *z};
}

std::optional<int> StepLayer(std::string_view step) {
    const auto cell = ParseCellName(step);
    if (!cell) return std::nullopt;
    return cell->y;
}

std::vector<CubePos> TapsInEffectByLayer(const std::vector<CubePos>& taps) {
    std::map<std::tuple<int, int, int>, int> count;
    std::vector<CubePos> order;
    for (const CubePos& p : taps)
        if (count[{p.x, p.y, p.z}]++ == 0) order.push_back(p);
    std::vector<CubePos> inEffect;
    for (const CubePos& p : order)
        if (count[{p.x, p.y, p.z}] % 2 == 1) inEffect.push_back(p);
    // Must be stable to keep the first-tapped order within a layer. Taps (0,1,0), (2,0,0), (1,1,1)
    // become (2,0,0), (0,1,0), (1,1,1): two layer switches instead of three.
    std::stable_sort(inEffect.begin(), inEffect.end(), [](const CubePos& a, const CubePos& b) { return a.y < b.y; });
    return inEffect;
}

int LayerSwitches(const std::vector<CubePos>& steps) {
    int switches = 0;
    int shown = -1;
    for (const CubePos& p : steps) {
        if (p.y != shown) ++switches;
        shown = p.y;
    }
    return switches;
}

}  // namespace hbws
