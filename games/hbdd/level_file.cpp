/*
 * Turns level text into a LevelFile and a LevelFile back into text. ParseLevel parses the JSON and
 * hands the document to parseChecked, which tests each value before converting it and stops at the
 * first problem, leaving one sentence in error. WriteLevel emits the same keys that parseChecked
 * reads, so a key changed on one side must change on the other. MakeLayout builds a fresh white
 * board without any JSON, and FitScale supplies a scale that makes such a board fit a given side.
 */
#include "games/hbdd/level_file.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <sstream>

namespace hbdd {

namespace {

using nlohmann::json;

// The type test comes first because get<double> throws on a string or an object.
bool finiteNumber(const json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// [a, b] with two finite numbers.
bool readPair(const json& v, double& a, double& b) {
    // The size is tested before indexing, and a and b are written only once both numbers pass, so
    // a failed read leaves them as they were.
    if (!v.is_array() || v.size() != 2 || !finiteNumber(v[0]) || !finiteNumber(v[1])) return false;
    a = v[0].get<double>();
    b = v[1].get<double>();
    return true;
}

// [x, y] with two whole numbers inside an n × n board.
bool readBoardPos(const json& v, int n, CellPos& out) {
    // A number written as 2.0 is refused too, since the parser stores it as a floating-point
    // value.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer()) return false;
    // Reading 64 bits keeps a value such as 4294967296 out of range in the test below; narrowed to
    // int first, it could turn into a valid 0.
    const auto x = v[0].get<long long>(), y = v[1].get<long long>();
    if (x < 0 || y < 0 || x >= n || y >= n) return false;
    out = {static_cast<int>(x), static_cast<int>(y)};
    return true;
}

// Numbers are written with four decimals at most: the files stay readable
// and read back to the same float.
double tidy(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }

// Works from the outside in: place and scale, then the rows, then the solution, whose steps can
// only be checked once n is known. The level is returned only when everything passed, so a caller
// never gets a half-filled one.
std::optional<LevelFile> parseChecked(const json& doc, std::string& error) {
    if (!doc.is_object()) {
        error = "the level is not a JSON object";
        return std::nullopt;
    }
    LevelFile level;
    double x = 0, y = 0;
    // doc is const, and operator[] on a const json must not be given a missing key, so contains
    // guards this lookup and the later ones.
    if (!doc.contains("position") || !readPair(doc["position"], x, y)) {
        error = "\"position\" must be [x, y] with two finite numbers";
        return std::nullopt;
    }
    level.x = static_cast<float>(x);
    level.y = static_cast<float>(y);
    if (!doc.contains("scale") || !finiteNumber(doc["scale"]) || doc["scale"].get<double>() <= 0) {
        error = "\"scale\" must be a positive number";
        return std::nullopt;
    }
    level.scale = static_cast<float>(doc["scale"].get<double>());

    const json* rows = doc.contains("rows") ? &doc["rows"] : nullptr;
    // The size is bounded before the cast to int below, and an empty array is refused, so n is
    // from 1 to kMaxBoardSize.
    if (!rows || !rows->is_array() || rows->empty() || rows->size() > static_cast<std::size_t>(kMaxBoardSize)) {
        error = std::string("\"rows\" must be an array of 1 to ").append(std::to_string(kMaxBoardSize)).append(" rows");
        return std::nullopt;
    }
    const int n = static_cast<int>(rows->size());
    std::set<std::pair<int, int>> seen;
    for (int r = 0; r < n; ++r) {
        const json& row = (*rows)[static_cast<std::size_t>(r)];
        // The number of rows sets the board size: with 3 rows, a row of 2 or 4 cells is refused.
        if (!row.is_array() || static_cast<int>(row.size()) != n) {
            error = std::string("row ").append(std::to_string(r)).append(" must hold ").append(std::to_string(n))
                        .append(" cells, as many as there are rows");
            return std::nullopt;
        }
        // The reference stays valid because no other row is added until this one is filled.
        auto& cells = level.rows.emplace_back();
        // A cell's place in the array is not compared with its "cell" value, so row 0 may hold [2,
        // 1]. Code that needs a given position must look at cell.at, not at the indices.
        for (const json& c : row) {
            LevelCell cell;
            double px = 0, py = 0;
            if (!c.is_object() || !c.contains("cell") || !readBoardPos(c["cell"], n, cell.at)) {
                error = std::string("a cell of row ").append(std::to_string(r))
                            .append(" has no \"cell\": [x, y] inside the board");
                return std::nullopt;
            }
            if (!c.contains("position") || !readPair(c["position"], px, py)) {
                error = std::string("cell ").append(std::to_string(cell.at.x)).append("_")
                            .append(std::to_string(cell.at.y)).append(" has no finite \"position\"");
                return std::nullopt;
            }
            if (!c.contains("black") || !c["black"].is_boolean()) {
                error = std::string("cell ").append(std::to_string(cell.at.x)).append("_")
                            .append(std::to_string(cell.at.y)).append(" has no true/false \"black\"");
                return std::nullopt;
            }
            // insert reports false in second when the position is already there, whichever row it
            // came from.
            if (!seen.insert({cell.at.x, cell.at.y}).second) {
                error = std::string("cell ").append(std::to_string(cell.at.x)).append("_")
                            .append(std::to_string(cell.at.y)).append(" appears twice");
                return std::nullopt;
            }
            cell.px = static_cast<float>(px);
            cell.py = static_cast<float>(py);
            cell.black = c["black"].get<bool>();
            cells.push_back(cell);
        }
    }
    // n² distinct positions inside the board: every position is present.

    const json* steps = doc.contains("solution") ? &doc["solution"] : nullptr;
    // A missing "solution" is accepted and leaves the list empty, but a null one is present
    // without being an array, so it is refused.
    if (steps && !steps->is_array()) {
        error = "\"solution\" must be an array of [x, y] steps";
        return std::nullopt;
    }
    if (steps) {
        // Order and repeats are kept as written; whether the steps really solve the board is not
        // tested.
        for (const json& s : *steps) {
            CellPos p;
            if (!readBoardPos(s, n, p)) {
                error = "a solution step is not [x, y] inside the board";
                return std::nullopt;
            }
            level.solution.push_back(p);
        }
    }
    return level;
}

}  // namespace

// Searches by the stored position instead of indexing rows, because the order of cells within the
// file is free.
bool LevelFile::blackAt(CellPos p) const {
    for (const auto& row : rows)
        for (const auto& cell : row)
            if (cell.at == p) return cell.black;
    return false;
}

std::optional<LevelFile> ParseLevel(const std::string& text, std::string& error) {
    // With no callback and exceptions switched off, malformed text comes back as a discarded value
    // instead of a throw.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "the level is not valid JSON";
        return std::nullopt;
    }
    return parseChecked(doc, error);
}

std::string WriteLevel(const LevelFile& level) {
    // One row a line, so a level reads as its board.
    std::ostringstream out;
    out << "{\n  \"position\": " << json::array({tidy(level.x), tidy(level.y)}).dump() << ",\n";
    out << "  \"scale\": " << json(tidy(level.scale)).dump() << ",\n";
    out << "  \"rows\": [\n";
    for (std::size_t r = 0; r < level.rows.size(); ++r) {
        // ordered_json keeps the keys as inserted; plain json would sort them and put "black"
        // before "cell".
        nlohmann::ordered_json row = nlohmann::ordered_json::array();
        for (const LevelCell& c : level.rows[r])
            row.push_back(nlohmann::ordered_json{{"cell", {c.at.x, c.at.y}}, {"position", {tidy(c.px), tidy(c.py)}}, {"black", c.black}});
        // JSON allows no trailing comma, so the last row gets a bare line break: of 3 rows, only
        // rows 0 and 1 end in a comma.
        out << "    " << row.dump() << (r + 1 < level.rows.size() ? ",\n" : "\n");
    }
    out << "  ],\n";
    json steps = json::array();
    // Two integers in braces become the array [x, y], the form readBoardPos expects.
    for (const CellPos& p : level.solution) steps.push_back({p.x, p.y});
    out << "  \"solution\": " << steps.dump() << "\n}\n";
    return out.str();
}

// For n = 3, pitch 128 and scale 0.5 the root lands at -128 × 2 / 2 × 0.5 = -64. The last column,
// at 256 locally, is 128 from the root after scaling, so the cell centres run from -64 to 64.
LevelFile MakeLayout(int n, float scale, float pitch) {
    LevelFile level;
    level.scale = scale;
    // The tool places the board at −pitch × (n − 1) / 2 in its own space;
    // under a scaled root that offset scales too.
    level.x = level.y = -pitch * static_cast<float>(n - 1) / 2 * scale;
    for (int r = 0; r < n; ++r) {
        auto& row = level.rows.emplace_back();
        // The column is x and the row is y, hence {c, r} and not {r, c}.
        for (int c = 0; c < n; ++c)
            row.push_back({{c, r}, pitch * static_cast<float>(c), pitch * static_cast<float>(r), false});
    }
    return level;
}

// For n = 5 and side 320 this gives 320 / (128 × 5) = 0.5. It assumes kCellPitch, so a layout made
// with another pitch does not come out at that side. The early return avoids dividing by zero.
float FitScale(int n, float side) {
    if (n <= 0) return 1;
    return side / (kCellPitch * static_cast<float>(n));
}

}  // namespace hbdd
