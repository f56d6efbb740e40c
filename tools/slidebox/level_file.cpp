#include "tools/slidebox/level_file.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace slidebox_tools {
namespace {

using nlohmann::json;

// A number member, 0 when missing; anything else than a number is an error.
double levelNumberMember(const json& object, const char* name, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return 0;
    if (!it->is_number()) throw LevelFormatError(where + "." + name + " is not a number");
    return it->get<double>();
}

int enumMember(const json& object, const char* name, int lowest, int highest, const std::string& where) {
    double value = levelNumberMember(object, name, where);
    if (value != std::floor(value) || value < lowest || value > highest)
        throw LevelFormatError(where + "." + name + " = " + std::to_string(value) + " is outside " +
                               std::to_string(lowest) + ".." + std::to_string(highest));
    return static_cast<int>(value);
}

Rgba colorMember(const json& entry, const std::string& where) {
    Rgba color;
    auto it = entry.find("color");
    if (it == entry.end() || it->is_null()) return color;
    if (!it->is_object()) throw LevelFormatError(where + ".color is not an object");
    std::string at = where + ".color";
    color.r = static_cast<float>(levelNumberMember(*it, "r", at));
    color.g = static_cast<float>(levelNumberMember(*it, "g", at));
    color.b = static_cast<float>(levelNumberMember(*it, "b", at));
    color.a = static_cast<float>(levelNumberMember(*it, "a", at));
    return color;
}

LevelEntry parseEntry(const json& entry, const std::string& where) {
    if (!entry.is_object()) throw LevelFormatError(where + " is not an object");
    LevelEntry out;
    out.block = static_cast<Block>(enumMember(entry, "block", 0, 5, where));
    out.color = colorMember(entry, where);
    out.direction = static_cast<Direction>(enumMember(entry, "direction", 0, 3, where));
    out.cellType = static_cast<CellType>(enumMember(entry, "cellType", 0, 1, where));
    return out;
}

// The shortest decimal text that reads back as the same float, so files say
// 0.31 rather than the float's exact binary value.
double shortestDecimal(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

nlohmann::ordered_json colorJson(const Rgba& c) {
    return nlohmann::ordered_json{{"r", shortestDecimal(c.r)}, {"g", shortestDecimal(c.g)}, {"b", shortestDecimal(c.b)},
                {"a", shortestDecimal(c.a)}};
}

}  // namespace

LevelFile ParseLevel(const std::string& text) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) throw LevelFormatError("the level text is not JSON");
    if (!root.is_object()) throw LevelFormatError("the level text is not a JSON object");
    LevelFile level;
    level.levelNumber = static_cast<int>(levelNumberMember(root, "levelNumber", "level"));
    level.scaleCoeff = levelNumberMember(root, "scaleCoeff", "level");
    auto size = root.find("cellsSize");
    if (size == root.end() || !size->is_object()) throw LevelFormatError("level.cellsSize is missing");
    // The game truncates both sizes to integers.
    level.rows = static_cast<int>(std::trunc(levelNumberMember(*size, "x", "cellsSize")));
    level.columns = static_cast<int>(std::trunc(levelNumberMember(*size, "y", "cellsSize")));
    if (level.rows < 1 || level.rows > 64 || level.columns < 1 || level.columns > 64)
        throw LevelFormatError("a grid of " + std::to_string(level.rows) + " x " + std::to_string(level.columns) +
                               " cells is outside 1..64 a side");
    auto cells = root.find("levelSqs");
    if (cells == root.end() || !cells->is_array()) throw LevelFormatError("level.levelSqs is not an array");
    std::size_t expected = static_cast<std::size_t>(level.rows) * static_cast<std::size_t>(level.columns);
    if (cells->size() != expected)
        throw LevelFormatError("level.levelSqs has " + std::to_string(cells->size()) + " entries, the grid needs " +
                               std::to_string(expected));
    level.levelSqs.reserve(expected);
    for (std::size_t i = 0; i < expected; ++i)
        level.levelSqs.push_back(parseEntry((*cells)[i], std::string("levelSqs[").append(std::to_string(i)).append("]")));
    return level;
}

LevelFile LoadLevelFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LevelFormatError("cannot read the level file " + path);
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return ParseLevel(text.str());
    } catch (const LevelFormatError& error) {
        throw LevelFormatError(path + ": " + error.what());
    }
}

std::string WriteLevel(const LevelFile& level) {
    // One cell a line, members in the order of the format's description.
    using ordered = nlohmann::ordered_json;
    std::string out = "{\n  \"levelNumber\": " + std::to_string(level.levelNumber) + ",\n  \"cellsSize\": " +
                      ordered{{"x", level.rows}, {"y", level.columns}}.dump() + ",\n  \"scaleCoeff\": " +
                      ordered(level.scaleCoeff).dump() + ",\n  \"levelSqs\": [\n";
    for (std::size_t i = 0; i < level.levelSqs.size(); ++i) {
        const LevelEntry& entry = level.levelSqs[i];
        ordered cell{{"block", static_cast<int>(entry.block)},
                     {"color", colorJson(entry.color)},
                     {"direction", static_cast<int>(entry.direction)},
                     {"cellType", static_cast<int>(entry.cellType)}};
        out.append("    ").append(cell.dump()).append(i + 1 < level.levelSqs.size() ? ",\n" : "\n");
    }
    out.append("  ]\n}\n");
    return out;
}

}  // namespace slidebox_tools
