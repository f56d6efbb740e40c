/*
 * Turns level text into LevelData and back, maps file names to level numbers, and checks placed
 * objects for missing partners. ReadLevel parses the text and passes each value through a
 * LevelReader, which substitutes a usable value for a bad one and appends a message to the
 * result's problem list, so one bad member does not stop the rest from being read. WriteLevel
 * emits the member names ReadLevel looks up, and LevelFileName produces names that
 * LevelNumberOfName resolves for levels 1 to 999. The functions share no mutable state and can be
 * called in any order.
 */
#include "games/slidebox/rules.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace slidebox {

namespace {

using nlohmann::json;

// Reads one level text, collecting what deviates from the format.
class LevelReader {
public:
    // Keeps a reference to the caller's list, so that list must outlive the reader.
    explicit LevelReader(std::vector<std::string>& problems) : problems_(problems) {}

    // A number member; missing (or null) reads 0 quietly, anything else than a number reads 0 as a problem.
    double number(const json& object, const char* name, const std::string& where) {
        // The path in where builds the message, for example "levelSqs[3].color.r is not a number".
        auto it = object.find(name);
        if (it == object.end() || it->is_null()) return 0;
        if (!it->is_number()) {
            problem(where + "." + name + " is not a number");
            return 0;
        }
        return it->get<double>();
    }

    // A 32-bit integer member, truncated; outside that range it reads 0.
    std::int32_t integer(const json& object, const char* name, const std::string& where) {
        const double v = number(object, name, where);
        // The range is tested before the cast because converting a double that does not fit is
        // undefined behaviour. A value of the wrong type has already become 0 here, so it passes
        // and is reported only once.
        if (!(v >= -2147483648.0 && v <= 2147483647.0)) {
            problem(where + "." + name + " is out of range");
            return 0;
        }
        return static_cast<std::int32_t>(v);
    }

    // An enumeration member: kept as read (truncated), a problem when not a whole number in lowest..highest.
    std::int32_t enumeration(const json& object, const char* name, int lowest, int highest, const std::string& where) {
        const double v = number(object, name, where);
        // With 0..5, a 7 is reported but still returned as 7, and 2.5 is reported and returned as
        // 2. A missing member reads 0, which lies inside the ranges used here and stays silent.
        if (v != std::floor(v) || v < lowest || v > highest)
            problem(where + "." + name + " = " + std::to_string(v) + " is outside " + std::to_string(lowest) + ".." +
                    std::to_string(highest));
        // Values too large for 32 bits become 0, which keeps the cast defined.
        return v >= -2147483648.0 && v <= 2147483647.0 ? static_cast<std::int32_t>(v) : 0;
    }

    Rgba color(const json& entry, const std::string& where) {
        Rgba c;
        auto it = entry.find("color");
        if (it == entry.end() || it->is_null()) return c;
        if (!it->is_object()) {
            problem(where + ".color is not an object");
            return c;
        }
        const std::string at = where + ".color";
        c.r = static_cast<float>(number(*it, "r", at));
        c.g = static_cast<float>(number(*it, "g", at));
        c.b = static_cast<float>(number(*it, "b", at));
        c.a = static_cast<float>(number(*it, "a", at));
        return c;
    }

    // Members are read in a fixed order, and that order is also the order of their messages in the
    // problem list.
    SquareBlocks entry(const json& e, const std::string& where) {
        SquareBlocks out;
        if (!e.is_object()) {
            problem(where + " is not an object");
            out.block = FieldObjectTypes::DirectionChanger;  // every member of it reads 0
            return out;
        }
        out.block = static_cast<FieldObjectTypes>(enumeration(e, "block", 0, 5, where));
        out.color = color(e, where);
        out.direction = static_cast<Direction>(enumeration(e, "direction", 0, 3, where));
        out.cellType = static_cast<CellType>(enumeration(e, "cellType", 0, 1, where));
        return out;
    }

    void problem(std::string text) { problems_.push_back(std::move(text)); }

private:
    std::vector<std::string>& problems_;
};

// The shortest decimal text that reads back as the same float, so files say
// 0.31 rather than the float's exact binary value.
double shortestDecimal(float value) {
    // Without a precision argument to_chars writes the shortest form that round-trips, which fits
    // easily in 32 characters. It adds no terminating zero, hence the std::string before strtod.
    // Widening 0.31f directly would print as 0.3100000023841858.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

// ordered_json keeps the insertion order r, g, b, a; the plain json type would sort the names and
// put a first.
nlohmann::ordered_json colorJson(const Rgba& c) {
    return nlohmann::ordered_json{{"r", shortestDecimal(c.r)},
                                  {"g", shortestDecimal(c.g)},
                                  {"b", shortestDecimal(c.b)},
                                  {"a", shortestDecimal(c.a)}};
}

}  // namespace

LevelRead ReadLevel(std::string_view text) {
    LevelRead read;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value to
    // test for.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        read.error = "the level text is not JSON";
        return read;
    }
    if (!root.is_object()) {
        read.error = "the level text is not a JSON object";
        return read;
    }
    LevelReader reader(read.problems);
    LevelData level;
    level.levelNumber = reader.integer(root, "levelNumber", "level");
    // A missing scaleCoeff becomes 0 here, not the default of 1 that LevelData starts with.
    level.scaleCoeff = reader.number(root, "scaleCoeff", "level");

    auto size = root.find("cellsSize");
    if (size == root.end() || !size->is_object()) {
        reader.problem("level.cellsSize is missing");
    } else {
        level.rows = reader.integer(*size, "x", "cellsSize");
        level.columns = reader.integer(*size, "y", "cellsSize");
    }
    // Rows and columns stay 0 when cellsSize is missing, so the grid then counts as not fitting.
    const bool gridFits = level.rows >= 1 && level.rows <= kMaxGridSide && level.columns >= 1 &&
                          level.columns <= kMaxGridSide;
    // Reported only when cellsSize was an object; otherwise its absence has already been named
    // above.
    if (!gridFits && size != root.end() && size->is_object())
        reader.problem("a grid of " + std::to_string(level.rows) + " x " + std::to_string(level.columns) +
                       " cells is outside 1.." + std::to_string(kMaxGridSide) + " a side");

    auto cells = root.find("levelSqs");
    if (cells == root.end() || !cells->is_array()) {
        reader.problem("level.levelSqs is not an array");
    } else {
        // The count is compared only for a grid that fits, which also bounds the product at 64 x
        // 64 = 4096.
        const std::size_t expected = gridFits ? static_cast<std::size_t>(level.rows) * level.columns : 0;
        if (gridFits && cells->size() != expected)
            reader.problem("level.levelSqs has " + std::to_string(cells->size()) + " entries, the grid needs " +
                           std::to_string(expected));
        level.levelSqs.reserve(cells->size());
        // Reads every entry present, even when the count differs from what the grid needs.
        for (std::size_t i = 0; i < cells->size(); ++i)
            level.levelSqs.push_back(reader.entry((*cells)[i], "levelSqs[" + std::to_string(i) + "]"));
    }
    // The level is handed over even when problems were found, so callers that need a flawless one
    // must also look at the problem list.
    read.level = std::move(level);
    return read;
}

std::string WriteLevel(const LevelData& level) {
    using ordered = nlohmann::ordered_json;
    // The outer layout is assembled by hand because dump() without an indent gives compact text,
    // which keeps each cell on its own line.
    std::string out = "{\n  \"levelNumber\": " + std::to_string(level.levelNumber) + ",\n  \"cellsSize\": " +
                      ordered{{"x", level.rows}, {"y", level.columns}}.dump() + ",\n  \"scaleCoeff\": " +
                      ordered(level.scaleCoeff).dump() + ",\n  \"levelSqs\": [\n";
    for (std::size_t i = 0; i < level.levelSqs.size(); ++i) {
        const SquareBlocks& entry = level.levelSqs[i];
        ordered cell{{"block", static_cast<int>(entry.block)},
                     {"color", colorJson(entry.color)},
                     {"direction", static_cast<int>(entry.direction)},
                     {"cellType", static_cast<int>(entry.cellType)}};
        // Every entry but the last gets a comma; an empty list still yields a valid empty array.
        out.append("    ").append(cell.dump()).append(i + 1 < level.levelSqs.size() ? ",\n" : "\n");
    }
    out.append("  ]\n}\n");
    return out;
}

std::optional<int> LevelNumberOfName(std::string_view name) {
    // Walks back over the trailing digits, then drops leading zeros but keeps one digit:
    // "Level007" gives 7, while "Level0" keeps its "0" and fails the range test below.
    std::size_t begin = name.size();
    while (begin > 0 && name[begin - 1] >= '0' && name[begin - 1] <= '9') --begin;
    std::string_view digits = name.substr(begin);
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    // More digits than the largest number has cannot be in range (and would overflow).
    if (digits.empty() || digits.size() > std::to_string(kMaxLevelNumber).size()) return std::nullopt;
    int value = 0;
    // The result needs no error check: only one to three decimal digits get this far.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (value < 1 || value > kMaxLevelNumber) return std::nullopt;
    return value;
}

std::string LevelFileName(int number) {
    std::string digits = std::to_string(number);
    // Pads with one zero at most: 7 becomes "07", and 123 stays as it is.
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return "Level" + digits;
}

std::vector<std::string> CheckLevelObjects(const std::vector<PlacedObject>& objects) {
    std::vector<Rgba> squares, stars, teleports;
    bool anyColorChanger = false;
    for (const PlacedObject& o : objects) {
        switch (o.type) {
            case FieldObjectTypes::PushedSquare: squares.push_back(o.color); break;
            case FieldObjectTypes::Star: stars.push_back(o.color); break;
            case FieldObjectTypes::Teleport: teleports.push_back(o.color); break;
            case FieldObjectTypes::ColorChanger: anyColorChanger = true; break;
            default: break;
        }
    }
    std::vector<std::string> messages;
    // Unequal counts give this message alone; colours are compared only when the counts match and
    // no colour changer is present.
    if (squares.size() != stars.size()) {
        messages.push_back("Quantity of pushed square isn't equal quantity of stars");
    } else if (!anyColorChanger) {
        // Counts the squares that find some star of the same colour. Red and blue squares with red
        // and green stars give 1, which differs from 2 squares and is logged.
        std::size_t pairs = 0;
        for (const Rgba& square : squares)
            if (std::any_of(stars.begin(), stars.end(), [&](const Rgba& star) { return square.sameRgb(star); }))
                ++pairs;
        if (pairs != squares.size())
            messages.push_back("Can't find a star pair for square. Was finded only " + std::to_string(pairs) +
                               " 'squares&star' pairs  ");
    }
    // An odd count already proves that one is left over, so the colour search is skipped.
    if (teleports.size() % 2 == 1) {
        messages.push_back("Teleport has no pair");
    } else if (!teleports.empty()) {
        // This counts teleports, not pairs, and the break counts each one once. Red, red, blue and
        // green give 2, which the message halves to 1 pair.
        std::size_t paired = 0;
        for (std::size_t i = 0; i < teleports.size(); ++i)
            for (std::size_t j = 0; j < teleports.size(); ++j)
                if (i != j && teleports[i].sameRgb(teleports[j])) {
                    ++paired;
                    break;
                }
        if (paired != teleports.size())
            messages.push_back("Can't find a pair for teleport. Was finded only " + std::to_string(paired / 2) +
                               " teleports pairs  ");
    }
    return messages;
}

}  // namespace slidebox
