/*
 * Loads the text of a game's level files and saves levels made in an editor, logging refusals
 * under the game's name. Reading and writing both take their path from GameIdentity::levelPath. A
 * save parses the typed number first, then looks for an authoring root, then writes; the first
 * step that fails leaves its reason in the result's error.
 */
#include "shell/play/level_files.h"

#include "engine/core/log.h"

#include <algorithm>
#include <charconv>

namespace play {

std::optional<std::string> LoadLevelText(const engine::Resources* resources, const GameIdentity& game, int level) {
    const std::string path = game.levelPath(level);
    std::optional<std::string> text = resources ? resources->loadText(path) : std::nullopt;
    if (!text) engine::log().error("{}: level resource {} is missing", game.name(), path);
    return text;
}

void LogBrokenLevel(const GameIdentity& game, int level, const std::string& error) {
    engine::log().error("{}: level resource {} is not a valid level: {}", game.name(), game.levelPath(level), error);
}

std::optional<int> ParseTypedNumber(std::string_view typed, int max) {
    // from_chars would accept a leading minus, so the characters are checked first: "-5", "+5" and
    // " 5" all stop here. Empty text needs its own test because all_of is true for an empty range.
    if (typed.empty() || !std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // Digits alone can still overflow an int: "99999999999" comes back with an error code and is
    // refused. "0" parses well but falls below 1.
    if (error != std::errc() || end != typed.data() + typed.size() || value < 1 || value > max) return std::nullopt;
    return value;
}

AuthoredSave SaveAuthoredLevel(const engine::Resources* resources, const GameIdentity& game, std::string_view typed,
                               const std::string& text, std::string_view extension) {
    AuthoredSave save;
    const std::optional<int> number = ParseLevelNumber(typed);
    if (!number) {
        save.error = "a level number is 1 to " + std::to_string(kMaxAuthoredLevel) + ", digits only";
        engine::log().warn("{}: level not saved: \"{}\" is not a level number", game.name(), std::string(typed));
        return save;
    }
    // Filled in before the remaining checks, so a result with ok false can still name the level
    // and path that were tried.
    save.level = *number;
    // Built from the number alone, never from the typed text.
    save.path = game.levelPath(*number).append(extension);
    if (!resources || resources->authoringRoot().empty()) {
        save.error = "there is no authoring root";
        engine::log().warn("{}: level {} not saved: there is no authoring root", game.name(), *number);
        return save;
    }
    save.ok = resources->writeAuthored(save.path, text);  // a temporary file renamed over the old one
    if (!save.ok) save.error = "the file cannot be written";
    return save;
}

}  // namespace play
