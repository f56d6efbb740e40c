#pragma once
// Level files. A game's reader is a plain function of the file's text
// (text → level, or nullopt with a sentence saying what is wrong), so tools,
// tests and fuzzers call it alone; ReadLevel finds the file of level n and
// logs what is wrong with a missing or broken one before reporting failure
// to the caller. The editors' save writes a level file under the authoring
// root, atomically, named from a level number typed as digits only: the
// player's text never becomes part of a path.
#include "engine/res/resources.h"
#include "shell/play/game_identity.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace play {

template <class Level>
using LevelParser = std::function<std::optional<Level>(const std::string& text, std::string& error)>;

// The text of level `level` of `game`; nullopt (logged) when it is missing.
std::optional<std::string> LoadLevelText(const engine::Resources* resources, const GameIdentity& game, int level);
// Logs that level `level`'s file does not hold a valid level.
void LogBrokenLevel(const GameIdentity& game, int level, const std::string& error);

// Level `level` of `game` read with `parse`; nullopt (logged) when the file
// is missing or broken.
template <class Level>
std::optional<Level> ReadLevel(const engine::Resources* resources, const GameIdentity& game, int level,
                               const LevelParser<Level>& parse) {
    const std::optional<std::string> text = LoadLevelText(resources, game, level);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<Level> parsed = parse(*text, error);
    if (!parsed) LogBrokenLevel(game, level, error.empty() ? "no reason given" : error);
    return parsed;
}

// The largest level number an editor saves under.
inline constexpr int kMaxAuthoredLevel = 9999;

// "12" → 12, "007" → 7; nullopt unless the text is digits only (no sign, no
// space) and the number is within 1..max.
std::optional<int> ParseTypedNumber(std::string_view typed, int max);
// A level number as an editor takes it: ParseTypedNumber within 1..kMaxAuthoredLevel.
inline std::optional<int> ParseLevelNumber(std::string_view typed) { return ParseTypedNumber(typed, kMaxAuthoredLevel); }

struct AuthoredSave {
    bool ok = false;
    int level = 0;       // the number saved under
    std::string path;    // the file written, relative to the authoring root
    std::string error;   // why not, when !ok
};

// Writes `text` as level `typed` of `game`: the file levelPath(n) +
// `extension` under the authoring root, written whole or not at all. Refused
// (logged) when `typed` is not a level number, there is no authoring root or
// the write fails.
AuthoredSave SaveAuthoredLevel(const engine::Resources* resources, const GameIdentity& game, std::string_view typed,
                               const std::string& text, std::string_view extension = ".json");

}  // namespace play
