/*
 * Reads a stage from JSON text and writes one back. ParseStage checks the object, the two sizes,
 * the number of entries and then each entry, and gives up at the first problem with a message in
 * `error`. Sizes and entries all go through ParseEntry, so numbers and numbers in quotes follow
 * the same rules.
 */
#include "games/szlx/stage_file.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>

namespace szlx {

namespace detail_stage_file {

using nlohmann::json;

// An entry read as text: a string as it is, a number as its JSON text.
std::optional<int> entryOf(const json& v) {
    if (v.is_string()) return ParseEntry(v.get<std::string>());
    // A number with a fraction part is refused even when it is whole: 3.0 is written out as "3.0",
    // and ParseEntry stops at the point.
    if (v.is_number()) return ParseEntry(v.dump());
    return std::nullopt;
}

std::optional<int> member(const json& doc, const char* name, std::string& error) {
    // Tested first because reading a missing key from a const json object with [] is not allowed.
    if (!doc.contains(name)) {
        error = std::string("the stage has no \"") + name + "\"";
        return std::nullopt;
    }
    const auto n = entryOf(doc[name]);
    if (!n) error = std::string("\"") + name + "\" is not a whole number";
    return n;
}

}  // namespace detail_stage_file

// Accepts one whole decimal number with optional space around it: " 7 " gives 7 and "+5" gives 5.
// Empty text, a lone "+", "12a" and values too large for int give nullopt.
std::optional<int> ParseEntry(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // from_chars does not accept a leading plus, so it is skipped here.
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return std::nullopt;
    int value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Both tests are needed: ec reports no digits or overflow, while ptr short of last means that
    // characters were left over, as in "12a".
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

std::optional<Stage> ParseStage(const std::string& text, std::string& error) {
    using namespace detail_stage_file;
    // The false turns exceptions off, so bad JSON comes back as a discarded value for the next
    // test.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the stage is not a JSON object";
        return std::nullopt;
    }
    const auto xcount = member(doc, "xcount", error);
    if (!xcount) return std::nullopt;
    const auto ycount = member(doc, "ycount", error);
    if (!ycount) return std::nullopt;
    // Checked before stage.size() multiplies the two, which keeps the product at 16 * 16 = 256 or
    // less.
    if (*xcount < 1 || *xcount > kMaxSide || *ycount < 1 || *ycount > kMaxSide) {
        error = "the size " + std::to_string(*xcount) + " x " + std::to_string(*ycount) + " is outside 1.." +
                std::to_string(kMaxSide);
        return std::nullopt;
    }
    if (!doc.contains("value") || !doc["value"].is_array()) {
        error = "the stage has no \"value\" array";
        return std::nullopt;
    }
    const json& values = doc["value"];
    Stage stage{*xcount, *ycount, {}};
    // Stage indexes values by grid position up to size(), so a short array must not get through.
    if (values.size() != static_cast<std::size_t>(stage.size())) {
        error = "\"value\" has " + std::to_string(values.size()) + " entries for a grid of " +
                std::to_string(stage.size());
        return std::nullopt;
    }
    stage.values.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto v = entryOf(values[i]);
        if (!v) {
            error = "entry " + std::to_string(i) + " of \"value\" is not a whole number";
            return std::nullopt;
        }
        stage.values.push_back(*v);
    }
    return stage;
}

std::string WriteStage(const Stage& stage) {
    std::string out = "{\n  \"xcount\": " + std::to_string(stage.xcount) + ",\n  \"ycount\": " +
                      std::to_string(stage.ycount) + ",\n  \"value\": [";
    // The xcount test guards the remainder by xcount below; without columns the array is written
    // empty.
    for (int i = 0; stage.xcount > 0 && i < stage.size(); ++i) {
        if (i % stage.xcount == 0) out += "\n    ";
        out += std::to_string(stage.values[static_cast<std::size_t>(i)]);
        // A row ends in a bare comma, entries within it are parted by a comma and a space, and the
        // last entry gets neither. For 2 x 2 with 0, 1, 2, -1 the rows are "0, 1," and "2, -1".
        if (i + 1 < stage.size()) out += i % stage.xcount == stage.xcount - 1 ? "," : ", ";
    }
    out += "\n  ]\n}\n";
    return out;
}

}  // namespace szlx
