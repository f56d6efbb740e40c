#include "games/slidebox/field/level_data.h"

#include "engine/core/log.h"
#include "games/slidebox/field/json_fields.h"

#include <nlohmann/json.hpp>

namespace slidebox {

namespace {

using Json = nlohmann::json;

// Integers stored in a 32-bit field; out-of-range values read as 0.
std::int32_t LevelIntField(const Json& object, const char* key) {
    const double v = JsonNumberField(object, key);
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return 0;
    return static_cast<std::int32_t>(v);
}

const Json& LevelMember(const Json& object, const char* key) {
    static const Json kNull;
    if (!object.is_object()) return kNull;
    auto it = object.find(key);
    return it != object.end() ? *it : kNull;
}

}  // namespace

std::optional<LevelData> ParseLevelData(const std::string& text, const std::string& source) {
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::log().error("Level file {} is not a JSON object; it is skipped", source);
        return std::nullopt;
    }
    LevelData data;
    data.levelNumber = LevelIntField(root, "levelNumber");
    const Json& size = LevelMember(root, "cellsSize");
    data.cellsSize = {static_cast<float>(JsonNumberField(size, "x")), static_cast<float>(JsonNumberField(size, "y"))};
    data.scaleCoeff = static_cast<float>(JsonNumberField(root, "scaleCoeff"));
    const Json& entries = LevelMember(root, "levelSqs");
    if (entries.is_array()) {
        data.levelSqs.reserve(entries.size());
        for (const Json& entry : entries) {
            SquareBlocks block;
            block.block = static_cast<FieldObjectTypes>(LevelIntField(entry, "block"));
            const Json& c = LevelMember(entry, "color");
            block.color = {static_cast<float>(JsonNumberField(c, "r")), static_cast<float>(JsonNumberField(c, "g")),
                           static_cast<float>(JsonNumberField(c, "b")), static_cast<float>(JsonNumberField(c, "a"))};
            block.direction = static_cast<Direction>(LevelIntField(entry, "direction"));
            block.cellType = static_cast<CellType>(LevelIntField(entry, "cellType"));
            data.levelSqs.push_back(block);
        }
    } else if (!entries.is_null()) {
        engine::log().error("Level file {}: levelSqs is not an array", source);
    }
    return data;
}

}  // namespace slidebox
