/*
 * Runs the shared reader on a level's text and logs its findings: without a level the call ends in
 * an error, while problems found beside a level are warnings and the level is still returned.
 */
#include "games/slidebox/field/level_data.h"

#include "engine/core/log.h"

namespace slidebox {

std::optional<LevelData> ParseLevelData(const std::string& text, const std::string& source, std::string* error) {
    LevelRead read = ReadLevel(text);
    if (!read.level) {
        engine::log().error("Level file {} is damaged: {}; it cannot be played", source, read.error);
        if (error) *error = read.error;
        return std::nullopt;
    }
    for (const std::string& problem : read.problems)
        engine::log().warn("Level file {}: {}; the level is played as far as it reads", source, problem);
    return std::move(read.level);
}

}  // namespace slidebox
