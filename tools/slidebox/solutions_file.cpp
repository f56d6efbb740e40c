/*
 * Loads a folder of levels in number order, and reads and writes the JSON list of recorded taps.
 * Loading stops at the first broken level, so a caller gets either a complete ascending list
 * without duplicate numbers or a LevelFormatError. The writer lays out the outer JSON by hand
 * while the reader parses it as ordinary JSON, so the member names in the two must stay in step.
 */
#include "tools/slidebox/solutions_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace slidebox_tools {

std::vector<NamedLevel> LoadLevelFolder(const std::string& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // A folder that cannot be opened gives an end iterator and sets the error, so the loop runs
    // zero times and the check after it reports the failure.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (error) throw LevelFormatError("cannot list the level folder " + folder + ": " + error.message());
    std::vector<NamedLevel> levels;
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        const std::optional<int> number = slidebox::LevelNumberOfName(path.stem().string());
        if (!number) throw LevelFormatError(name + " has no level number at the end of its name");
        NamedLevel named{name, *number, LoadLevelFile(path.string())};
        if (named.level.levelNumber != named.number)
            throw LevelFormatError(name + " says levelNumber " + std::to_string(named.level.levelNumber));
        levels.push_back(std::move(named));
    }
    // Directory order is unspecified, and the duplicate check below compares neighbours only, so
    // it needs this sort: 7, 3, 7 becomes 3, 7, 7 and the pair shows at i = 2.
    std::sort(levels.begin(), levels.end(), [](const NamedLevel& a, const NamedLevel& b) { return a.number < b.number; });
    for (std::size_t i = 1; i < levels.size(); ++i)
        if (levels[i].number == levels[i - 1].number)
            throw LevelFormatError(levels[i - 1].file + " and " + levels[i].file + " both name level " +
                                   std::to_string(levels[i].number));
    return levels;
}

std::vector<RecordedSolution> ReadSolutionsFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LevelFormatError("cannot read the solutions file " + path);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, text that is not JSON comes back as a discarded value, which the next
    // test turns into the same error as a wrong shape.
    auto root = nlohmann::json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("levels") || !root["levels"].is_array())
        throw LevelFormatError(path + " is not a solutions file (an object with a \"levels\" array)");
    std::vector<RecordedSolution> solutions;
    try {
        for (const auto& item : root["levels"]) {
            RecordedSolution s;
            s.file = item.at("file").get<std::string>();
            s.levelNumber = item.at("levelNumber").get<int>();
            // The count may be absent and then reads as 0; a missing file, levelNumber or taps
            // makes at() throw, which the handler below rewraps with the path.
            s.statesExplored = item.value("statesExplored", std::size_t{0});
            for (const auto& tap : item.at("taps")) s.taps.push_back(Tap{tap.at(0).get<int>(), tap.at(1).get<int>()});
            solutions.push_back(std::move(s));
        }
    } catch (const nlohmann::json::exception& e) {
        throw LevelFormatError(path + ": " + e.what());
    }
    return solutions;
}

void WriteSolutionsFile(const std::string& path, const std::vector<RecordedSolution>& solutions) {
    // One level a line keeps the file readable and its diffs small.
    std::ostringstream out;
    out << "{\n  \"format\": \"taps are [row, column] of the tapped square, row 0 at the top\",\n  \"levels\": [\n";
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        const RecordedSolution& s = solutions[i];
        nlohmann::json taps = nlohmann::json::array();
        for (const Tap& tap : s.taps) taps.push_back({tap.row, tap.column});
        nlohmann::json item{{"file", s.file},
                            {"levelNumber", s.levelNumber},
                            {"statesExplored", s.statesExplored},
                            {"taps", taps}};
        out << "    " << item.dump() << (i + 1 < solutions.size() ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << out.str();
    // A stream that failed to open stays failed through the write, so this one check covers both.
    if (!file) throw LevelFormatError("cannot write the solutions file " + path);
}

std::string ShippedLevelsFolder() { return SLIDEBOX_LEVELS_DIR; }
std::string ShippedSolutionsPath() { return SLIDEBOX_SOLUTIONS_FILE; }

}  // namespace slidebox_tools
