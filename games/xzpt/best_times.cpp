/*
 * Reads and writes the best times, dropping bad entries instead of rejecting the whole table.
 */
#include "games/xzpt/best_times.h"

#include "games/xzpt/rules.h"
#include "shell/data/data_coder.h"

#include <nlohmann/json.hpp>

namespace XZPT {

BestTimes ReadBestTimes(const std::string& text, std::string& problem) {
    problem.clear();
    // With exceptions off, bad text yields a discarded value.
    const nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
    if (table.is_discarded()) {
        problem = "the text is not JSON";
        return {};
    }
    if (!table.is_object()) {
        problem = "the JSON is not an object";
        return {};
    }
    BestTimes decoded;
    DataCoder::Decode(table, decoded);
    BestTimes kept;
    for (const auto& [mode, time] : decoded)
        if (IsMode(mode) && time >= 0) kept[mode] = time;
    // Compared with the raw table, so entries lost in decoding count too: {"1":"95","7":"3"}
    // reports "kept 1 of 2".
    if (kept.size() != table.size())
        problem = "kept " + std::to_string(kept.size()) + " of " + std::to_string(table.size()) +
                  " entries (modes are 1 to 6, times whole seconds of 0 or more)";
    return kept;
}

std::string WriteBestTimes(const BestTimes& times) { return DataCoder::Encode(times).dump(); }

}  // namespace XZPT
