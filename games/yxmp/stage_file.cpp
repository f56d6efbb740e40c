/*
 * Converts a stage between its JSON text and StageData. ParseStage reads the two sizes first,
 * creates the grids from them and then fills these through ReadList, with ReadInt and ParseInt32
 * converting the single values. The first failure puts its sentence in error and ends the parse;
 * on success error stays as it was.
 */
#include "games/yxmp/stage_file.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace yxmp {

namespace detail_stage_file {

using Json = nlohmann::json;

// A JSON value's text form: a string as it is, anything else as its compact text.
std::string TextForm(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Works on the text form, so 5 and "5" both give 5, while 1.5 and true fail in ParseInt32. out
// changes only on success, and the message quotes at most 40 bytes of the value.
bool ReadInt(const Json& value, const char* what, int& out, std::string& error) {
    const std::string text = TextForm(value);
    const std::optional<int> n = ParseInt32(text);
    if (!n) {
        error = std::string(what) + " is not a 32-bit integer: " + text.substr(0, 40);
        return false;
    }
    out = *n;
    return true;
}

// Fills `grid` (and `copy`, when given) from the list `name` of `root`.
bool ReadList(const Json& root, const char* name, Grid& grid, Grid* copy, std::string& error) {
    const auto it = root.find(name);
    if (it == root.end()) {
        error = std::string("the member \"") + name + "\" is missing";
        return false;
    }
    if (!it->is_array()) {
        error = std::string("\"") + name + "\" is not a list";
        return false;
    }
    // Checked before the loop, which would otherwise index past the end of the grid.
    if (it->size() > grid.size()) {
        error = std::string("\"") + name + "\" has " + std::to_string(it->size()) + " entries for " +
                std::to_string(grid.size()) + " cells";
        return false;
    }
    for (std::size_t k = 0; k < it->size(); ++k) {
        const std::string what = std::string(name) + "[" + std::to_string(k) + "]";
        if (!ReadInt((*it)[k], what.c_str(), grid.entry(k), error)) return false;
        if (copy) copy->entry(k) = grid.entry(k);
    }
    return true;
}

// The range test runs before ParseStage builds a StageData, so no grid is allocated from an
// unchecked size.
bool ReadSize(const Json& root, const char* name, int& out, std::string& error) {
    const auto it = root.find(name);
    if (it == root.end()) {
        error = std::string("the member \"") + name + "\" is missing";
        return false;
    }
    if (!ReadInt(*it, name, out, error)) return false;
    if (!IsBoardSize(out)) {
        error = std::string("\"") + name + "\" is " + std::to_string(out) + "; a board is " +
                std::to_string(kMinBoardSize) + " to " + std::to_string(kMaxBoardSize) + " cells";
        return false;
    }
    return true;
}

}  // namespace detail_stage_file

std::optional<int> ParseInt32(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars accepts a minus but no plus, so the plus is removed here; the second test keeps
    // "+-4" from being read as -4.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: 2147483648 sets ec, while "12a" converts to 12 without an error and
    // is caught because end stops before the a.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<StageData> ParseStage(const std::string& text, std::string& error) {
    using namespace detail_stage_file;
    // With false as the third argument malformed text gives a discarded value instead of an
    // exception.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "the text is not a JSON object";
        return std::nullopt;
    }
    int x = 0, y = 0;
    if (!ReadSize(root, "row", x, error) || !ReadSize(root, "col", y, error)) return std::nullopt;
    StageData stage(x, y);
    // nums is read into two grids at once, so oprs begins equal to nums.
    if (!ReadList(root, "maps", stage.maps, nullptr, error) ||
        !ReadList(root, "nums", stage.nums, &stage.oprs, error))
        return std::nullopt;
    return stage;
}

std::string WriteStage(const StageData& stage) {
    // ordered_json keeps the insertion order; plain json would sort the keys and put "col" first.
    // oprs is not written, and ParseStage fills it from nums.
    nlohmann::ordered_json out;
    out["row"] = stage.X();
    out["col"] = stage.Y();
    std::vector<int> maps, nums;
    for (std::size_t k = 0; k < stage.maps.size(); ++k) maps.push_back(stage.maps.entry(k));
    for (std::size_t k = 0; k < stage.nums.size(); ++k) nums.push_back(stage.nums.entry(k));
    out["maps"] = maps;
    out["nums"] = nums;
    return out.dump();
}

}  // namespace yxmp
