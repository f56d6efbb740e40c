#pragma once
// A levelled game's difficulty curve, as its tool's --check prints it: per
// level the length of a shortest solution and the work the solver did to
// prove it, summed up as a Markdown table (first, median, last, largest) that
// the game's README keeps. With --curve every level gets a line as well.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace level_tools {

struct LevelDifficulty {
    int level = 0;
    std::int64_t length = 0;  // taps, swipes or cells of a shortest solution
    std::int64_t work = 0;    // states, nodes or candidates the solver went through
};

struct CurveNames {
    std::string level = "level";
    std::string length = "shortest solution";
    std::string work = "solver states";
};

namespace curve_detail {
inline std::int64_t median(std::vector<std::int64_t> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}
}  // namespace curve_detail

inline void PrintDifficultyCurve(std::ostream& out, const std::vector<LevelDifficulty>& levels,
                                 const CurveNames& names = {}, bool everyLevel = false) {
    if (levels.empty()) return;
    auto row = [&](const std::string& what, const std::string& level, std::int64_t length, std::int64_t work) {
        out << "| " << what << " | " << level << " | " << length << " | " << work << " |\n";
    };
    if (everyLevel) {
        out << "| " << names.level << " | " << names.length << " | " << names.work << " |\n|---|---|---|\n";
        for (const LevelDifficulty& l : levels) out << "| " << l.level << " | " << l.length << " | " << l.work << " |\n";
        out << "\n";
    }
    out << "| | " << names.level << " | " << names.length << " | " << names.work << " |\n|---|---|---|---|\n";
    std::vector<std::int64_t> lengths, works;
    for (const LevelDifficulty& l : levels) {
        lengths.push_back(l.length);
        works.push_back(l.work);
    }
    const LevelDifficulty& first = levels.front();
    const LevelDifficulty& last = levels.back();
    // The largest: the level with the most solver work (the longer solution on a tie).
    const LevelDifficulty& largest = *std::max_element(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
        return a.work != b.work ? a.work < b.work : a.length < b.length;
    });
    row("first", std::to_string(first.level), first.length, first.work);
    row("median", "—", curve_detail::median(lengths), curve_detail::median(works));
    row("last", std::to_string(last.level), last.length, last.work);
    row("largest", std::to_string(largest.level), largest.length, largest.work);
}

}  // namespace level_tools
