/*
 * Turns level text into a LevelFile and back, and lays out fresh blocks. Reading goes from the
 * root's place and scale to the size, the layers and the steps, in that order because cubes and
 * steps are measured against the size; the first fault fills the error text and ends the read.
 * Writing sets out the outer structure by hand and leaves the values to the JSON library.
 * MakeBlock yields the same structure without going through text.
 */
#include "games/hbws/level_file.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <sstream>
#include <tuple>

namespace hbws {

namespace {

using nlohmann::json;

// The type test comes first because get<double>() throws on a value that is not a number.
bool finiteNumber(const json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// [a, b, c] with three finite numbers.
bool readTriple(const json& v, float& a, float& b, float& c) {
    if (!v.is_array() || v.size() != 3) return false;
    for (const json& e : v)
        if (!finiteNumber(e) || std::abs(e.get<double>()) > 1e6) return false;
    // Narrowing to float cannot overflow here: the loop has held each value to at most 1e6 in
    // magnitude.
    a = static_cast<float>(v[0].get<double>());
    b = static_cast<float>(v[1].get<double>());
    c = static_cast<float>(v[2].get<double>());
    return true;
}

// [x, y, z] with three whole numbers, each from 0 to below its limit.
bool readWhole(const json& v, int limitX, int limitY, int limitZ, CubePos& out) {
    if (!v.is_array() || v.size() != 3) return false;
    // A whole number written with a decimal point, such as 2.0, is a float to the JSON library and
    // is refused.
    for (const json& e : v)
        if (!e.is_number_integer()) return false;
    // Read as 64-bit values so that a huge number fails the range test below instead of being cut
    // down to a small int that would pass it.
    const long long x = v[0].get<long long>(), y = v[1].get<long long>(), z = v[2].get<long long>();
    if (x < 0 || y < 0 || z < 0 || x >= limitX || y >= limitY || z >= limitZ) return false;
    out = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(z)};
    return true;
}

std::string cubeText(CubePos p) { return "cube " + CellName(p); }

// Numbers are written with four decimals at most: the files stay readable
// and read back to the same float.
double tidy(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }

bool readSize(const json& doc, BlockSize& size, std::string& error) {
    CubePos upper;
    // The limits of readWhole are exclusive, hence the + 1: a side may be kMaxSide itself. Zero
    // still gets through here and is refused by the test on empty sides.
    if (!doc.contains("mapSize") || !readWhole(doc["mapSize"], kMaxSide + 1, kMaxLayers + 1, kMaxSide + 1, upper)) {
        error = "\"mapSize\" must be [x, layers, z]: x and z 1 to " + std::to_string(kMaxSide) + ", 1 to " +
                std::to_string(kMaxLayers) + " layers (the scene's layer buttons)";
        return false;
    }
    size = {upper.x, upper.y, upper.z};
    if (size.x < 1 || size.y < 1 || size.z < 1) {
        error = "\"mapSize\" has an empty side";
        return false;
    }
    if (size.x != size.z) {
        error = "\"mapSize\" must be square across a layer (x = z), not " + std::to_string(size.x) + " × " +
                std::to_string(size.z);
        return false;
    }
    return true;
}

bool readCube(const json& c, int layer, const BlockSize& size, LevelCube& cube, std::string& error) {
    // Once this test passes, cube.at is filled in, so the messages below can name the cube at
    // fault.
    if (!c.is_object() || !c.contains("cube") || !readWhole(c["cube"], size.x, size.y, size.z, cube.at)) {
        error = "a cube of layer " + std::to_string(layer) + " has no \"cube\": [x, y, z] inside the block";
        return false;
    }
    if (cube.at.y != layer) {
        error = cubeText(cube.at) + " lies in layer " + std::to_string(layer) + ", not its own";
        return false;
    }
    if (!c.contains("position") || !readTriple(c["position"], cube.px, cube.py, cube.pz)) {
        error = cubeText(cube.at) + " has no finite \"position\": [x, y, z]";
        return false;
    }
    if (!c.contains("black") || !c["black"].is_boolean()) {
        error = cubeText(cube.at) + " has no true/false \"black\"";
        return false;
    }
    cube.black = c["black"].get<bool>();
    return true;
}

bool readLayers(const json& doc, LevelFile& level, std::string& error) {
    const BlockSize size = level.mapSize;
    const json* layers = doc.contains("layers") ? &doc["layers"] : nullptr;
    if (!layers || !layers->is_array() || static_cast<int>(layers->size()) != size.y) {
        error = "\"layers\" must be an array of " + std::to_string(size.y) + " layers, as \"mapSize\" says";
        return false;
    }
    std::set<std::tuple<int, int, int>> seen;
    for (int layer = 0; layer < size.y; ++layer) {
        const json& rows = (*layers)[static_cast<std::size_t>(layer)];
        if (!rows.is_array()) {
            error = "layer " + std::to_string(layer) + " must be an array of rows";
            return false;
        }
        // A fault further down leaves the level half filled; parseChecked then drops it and
        // returns nullopt, so a caller does not see the partial layers.
        auto& outRows = level.layers.emplace_back();
        // The number and length of the rows are not compared with the size. What counts is that
        // each cube of the block turns up once in its own layer, whichever row holds it.
        for (const json& row : rows) {
            if (!row.is_array()) {
                error = "a row of layer " + std::to_string(layer) + " must be an array of cubes";
                return false;
            }
            auto& cubes = outRows.emplace_back();
            for (const json& c : row) {
                LevelCube cube;
                if (!readCube(c, layer, size, cube, error)) return false;
                // The set spans all the layers, and insert reports false in second when the
                // position is already there.
                if (!seen.insert({cube.at.x, cube.at.y, cube.at.z}).second) {
                    error = cubeText(cube.at) + " appears twice";
                    return false;
                }
                cubes.push_back(cube);
            }
        }
    }
    // The search below runs only when the count falls short. A 3 × 2 × 3 block with 17 distinct
    // cubes lacks one, and the loops name the first gap in x, layer, z order.
    if (static_cast<int>(seen.size()) != size.cubes()) {
        // Every cube read is inside the block and distinct, so some are missing.
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y)
                for (int z = 0; z < size.z; ++z)
                    if (!seen.count({x, y, z})) {
                        error = cubeText({x, y, z}) + " is missing";
                        return false;
                    }
    }
    return true;
}

bool readSteps(const json& doc, LevelFile& level, std::string& error) {
    // A level without a stored solution is valid; its list of steps stays empty.
    if (!doc.contains("bzSave")) return true;
    const json& steps = doc["bzSave"];
    if (!steps.is_array()) {
        error = "\"bzSave\" must be an array of cell names";
        return false;
    }
    for (const json& s : steps) {
        // A step that is not a string becomes nullopt, so it fails the same test as a malformed
        // name and get<std::string>() is not reached with the wrong type.
        const auto cell = s.is_string() ? ParseCellName(s.get<std::string>()) : std::nullopt;
        if (!cell || !Inside(level.mapSize, *cell)) {
            error = "a step of \"bzSave\" is not the name x_layer_z of a cube of the block";
            return false;
        }
        level.bzSave.push_back(CellName(*cell));  // "01_0_2" is kept as the cell's own name
    }
    return true;
}

std::optional<LevelFile> parseChecked(const json& doc, std::string& error) {
    if (!doc.is_object()) {
        error = "the level is not a JSON object";
        return std::nullopt;
    }
    LevelFile level;
    // Each key is tested with contains before it is indexed, because [] on a const JSON object is
    // undefined for a missing key.
    if (!doc.contains("position") || !readTriple(doc["position"], level.x, level.y, level.z)) {
        error = "\"position\" must be [x, y, z] with three finite numbers";
        return std::nullopt;
    }
    // The range is open at the bottom and closed at the top: 0 is refused, 1000 still accepted.
    if (!doc.contains("scale") || !finiteNumber(doc["scale"]) || doc["scale"].get<double>() <= 0 ||
        doc["scale"].get<double>() > 1e3) {
        error = "\"scale\" must be a positive number";
        return std::nullopt;
    }
    level.scale = static_cast<float>(doc["scale"].get<double>());
    if (!readSize(doc, level.mapSize, error) || !readLayers(doc, level, error) || !readSteps(doc, level, error))
        return std::nullopt;
    return level;
}

}  // namespace

// Scans every cube instead of computing an index, since a file may list the cubes of a layer in
// any order. The pointer leads into layers and is valid only until those vectors change or the
// LevelFile goes away.
const LevelCube* LevelFile::cubeAt(CubePos p) const {
    for (const auto& rows : layers)
        for (const auto& row : rows)
            for (const auto& cube : row)
                if (cube.at == p) return &cube;
    return nullptr;
}

std::vector<CubePos> LevelFile::blackCubes() const {
    std::vector<CubePos> black;
    for (const auto& rows : layers)
        for (const auto& row : rows)
            for (const auto& cube : row)
                if (cube.black) black.push_back(cube.at);
    return black;
}

// Names that do not parse are skipped without notice, so for a LevelFile filled by other means
// than ParseLevel the result can be shorter than bzSave.
std::vector<CubePos> LevelFile::steps() const {
    std::vector<CubePos> out;
    for (const std::string& s : bzSave)
        if (const auto cell = ParseCellName(s)) out.push_back(*cell);
    return out;
}

std::optional<LevelFile> ParseLevel(const std::string& text, std::string& error) {
    // The last argument switches exceptions off: bad text gives a discarded value, tested next,
    // and ParseLevel can answer with an error text.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "the level is not valid JSON";
        return std::nullopt;
    }
    return parseChecked(doc, error);
}

std::string WriteLevel(const LevelFile& level) {
    // One row of cubes a line, so a level reads layer by layer.
    std::ostringstream out;
    out << "{\n  \"position\": " << json::array({tidy(level.x), tidy(level.y), tidy(level.z)}).dump() << ",\n";
    out << "  \"scale\": " << json(tidy(level.scale)).dump() << ",\n";
    out << "  \"mapSize\": " << json::array({level.mapSize.x, level.mapSize.y, level.mapSize.z}).dump() << ",\n";
    out << "  \"layers\": [\n";
    for (std::size_t l = 0; l < level.layers.size(); ++l) {
        out << "    [\n";
        const auto& rows = level.layers[l];
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // The ordered kind keeps the keys in the order cube, position, black; plain json would
            // sort them by name.
            nlohmann::ordered_json row = nlohmann::ordered_json::array();
            for (const LevelCube& c : rows[r])
                row.push_back(nlohmann::ordered_json{{"cube", {c.at.x, c.at.y, c.at.z}},
                                                     {"position", {tidy(c.px), tidy(c.py), tidy(c.pz)}},
                                                     {"black", c.black}});
            // JSON allows no comma after the last element, so the last row ends without one, as
            // does the last layer below.
            out << "      " << row.dump() << (r + 1 < rows.size() ? ",\n" : "\n");
        }
        out << "    ]" << (l + 1 < level.layers.size() ? ",\n" : "\n");
    }
    out << "  ],\n";
    // An empty list is written as [], which readSteps takes back as no steps.
    out << "  \"bzSave\": " << json(level.bzSave).dump() << "\n}\n";
    return out.str();
}

// The size is taken as given, without a range check: for a block that ParseLevel will read back,
// the caller has to pass sides that readSize accepts.
LevelFile MakeBlock(BlockSize size) {
    LevelFile level;
    level.mapSize = size;
    // The root moves back by half the span between the first and last cube. Three rows at 0, 1.01
    // and 2.02 give x = -1.01; two layers at 0 and 2 give y = -1. A single row or layer needs no
    // shift.
    level.x = -kRowDistance * static_cast<float>(size.x - 1) / 2;
    level.y = -static_cast<float>(kLayerDistance) * static_cast<float>(size.y - 1) / 2;
    level.z = -kCubeDistance * static_cast<float>(size.z - 1) / 2;
    for (int y = 0; y < size.y; ++y) {
        auto& rows = level.layers.emplace_back();
        for (int x = 0; x < size.x; ++x) {
            auto& row = rows.emplace_back();
            for (int z = 0; z < size.z; ++z)
                row.push_back({{x, y, z}, kRowDistance * static_cast<float>(x),
                               static_cast<float>(kLayerDistance * y), kCubeDistance * static_cast<float>(z), false});
        }
    }
    return level;
}

}  // namespace hbws
