/*
 * Turns the solutions map into JSON text and back, with stages in ascending order because the map
 * is sorted by number.
 */
#include "tools/szlx/solutions_file.h"

#include <nlohmann/json.hpp>

namespace szlx_tools {

// The outer layout is put together by hand to keep one stage to a line; only the nested cell lists
// go through the JSON library.
std::string WriteSolutions(const Solutions& solutions) {
    std::string out = "{\n  \"stages\": [";
    bool first = true;
    for (const auto& [stage, record] : solutions) {
        nlohmann::json lines = record.lines;
        out += first ? "\n" : ",\n";
        first = false;
        out += "    {\"stage\": " + std::to_string(stage) + ", \"unique\": " + (record.unique ? "true" : "false") +
               ", \"nodes\": " + std::to_string(record.nodes) + ", \"lines\": " + lines.dump() + "}";
    }
    out += "\n  ]\n}\n";
    return out;
}

std::optional<Solutions> ParseSolutions(const std::string& text, std::string& error) {
    // Exceptions are off here, so malformed text comes back as a discarded value and meets the
    // same test as a wrong shape.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("stages") || !doc["stages"].is_array()) {
        error = "no \"stages\" array";
        return std::nullopt;
    }
    Solutions out;
    try {
        for (const auto& entry : doc["stages"]) {
            RecordedSolution record;
            record.lines = entry.at("lines").get<std::vector<szlx::Line>>();
            record.unique = entry.at("unique").get<bool>();
            // Only the step count may be absent; a missing or mistyped other field throws and
            // drops the whole result.
            record.nodes = entry.value("nodes", std::int64_t{0});
            // A repeated stage number overwrites the earlier record.
            out[entry.at("stage").get<int>()] = std::move(record);
        }
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    return out;
}

}  // namespace szlx_tools
