/*
 * Turns the map of stage solutions into JSON text and back. Writing lays the outer object out by
 * hand, with one stage entry to a line, and leaves each entry to the JSON library. Reading checks
 * the shape of every value before converting it, and gives up on the whole text at the first entry
 * that does not fit. Directions travel as names, through a pair of functions from the game's
 * rules.
 */
#include "tools/yxmp/solutions.h"

#include <nlohmann/json.hpp>

namespace yxmp_tools {

std::string WriteSolutions(const Solutions& solutions) {
    std::string out = "{\"stages\": [\n";
    bool first = true;
    // The map iterates by ascending stage number, and ordered_json keeps keys in the order they
    // are added, so equal solutions give the same text.
    for (const auto& [stage, swipes] : solutions) {
        nlohmann::ordered_json entry;
        entry["stage"] = stage;
        entry["swipes"] = nlohmann::ordered_json::array();
        for (const Swipe& s : swipes)
            entry["swipes"].push_back({{"x", s.from.x}, {"y", s.from.y}, {"direction", yxmp::DirectionName(s.direction)}});
        // The separator goes before each entry but the first, so no comma trails the last one; an
        // empty map still gives a valid empty list.
        out += (first ? "  " : ",\n  ") + entry.dump();
        first = false;
    }
    return out + "\n]}\n";
}

std::optional<Solutions> ParseSolutions(const std::string& text, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test turns into an ordinary error.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("stages") || !root["stages"].is_array()) {
        error = "not an object with a list \"stages\"";
        return std::nullopt;
    }
    Solutions solutions;
    for (const auto& entry : root["stages"]) {
        if (!entry.is_object() || !entry.contains("stage") || !entry["stage"].is_number_integer() ||
            !entry.contains("swipes") || !entry["swipes"].is_array()) {
            error = "a stage entry without \"stage\" and \"swipes\"";
            return std::nullopt;
        }
        std::vector<Swipe> swipes;
        for (const auto& s : entry["swipes"]) {
            const auto direction = s.is_object() && s.contains("direction") && s["direction"].is_string()
                                       ? yxmp::DirectionNamed(s["direction"].get<std::string>().c_str())
                                       : std::nullopt;
            // The direction is tested first: having one proves that `s` is an object, so the
            // lookups of x and y that follow are valid.
            if (!direction || !s.contains("x") || !s["x"].is_number_integer() || !s.contains("y") ||
                !s["y"].is_number_integer()) {
                error = "stage " + entry["stage"].dump() + ": a swipe is not {x, y, direction}";
                return std::nullopt;
            }
            swipes.push_back({{s["x"].get<int>(), s["y"].get<int>()}, *direction});
        }
        // If a stage number appears twice, the later entry replaces the earlier.
        solutions[entry["stage"].get<int>()] = std::move(swipes);
    }
    return solutions;
}

}  // namespace yxmp_tools
