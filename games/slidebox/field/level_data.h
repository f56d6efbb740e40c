#pragma once
// The game's reading of one level file: the shared reader (rules.h) with the
// game's log lines, which name the file. A plain function of the text, so
// tests and fuzzers call it alone.
#include "games/slidebox/rules.h"

#include <optional>
#include <string>

namespace slidebox {

// The level the text holds, every deviation from the format logged as a
// warning naming `source`; nullopt (logged as an error, and `error` set when
// given) when the text is not a JSON object, which no level can be read from.
std::optional<LevelData> ParseLevelData(const std::string& text, const std::string& source,
                                        std::string* error = nullptr);

}  // namespace slidebox
