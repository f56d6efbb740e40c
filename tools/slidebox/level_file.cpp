/*
 * Wraps the game's own level reader in stricter loading: the reader's first problem becomes a
 * LevelFormatError even when it did produce a level, and loading from disk puts the path before
 * the message.
 */
#include "tools/slidebox/level_file.h"

#include <fstream>
#include <sstream>

namespace slidebox_tools {

LevelFile ParseLevel(const std::string& text) {
    slidebox::LevelRead read = slidebox::ReadLevel(text);
    if (!read.level) throw LevelFormatError(read.error);
    if (!read.problems.empty()) throw LevelFormatError(read.problems.front());
    return std::move(*read.level);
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

}  // namespace slidebox_tools
