// Level files: a missing or broken file is logged and reported to the
// caller; the editors' save takes a level number typed as digits only and
// writes the file named from that number under the authoring root.
#include "shell/play/level_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace play_level_files_test {

// The last field is a path prefix: the level number and ".json" are appended to it, so level 1 is
// Gamehbdd/Map1.json.
constexpr play::GameIdentity kGame{GameData::GameName::黑白迭代, "6", "黑白迭代", "Gamehbdd/Map"};

// A level that is one number: the text "size N" with N from 1 to 9.
std::optional<int> ParseSize(const std::string& text, std::string& error) {
    // rfind with position 0 tests for the prefix only. "size 4" has six characters and yields '4'
    // - '0' = 4; "size 10" is refused by its length.
    if (text.size() == 6 && text.rfind("size ", 0) == 0 && text[5] >= '1' && text[5] <= '9') return text[5] - '0';
    error = "the text is not \"size N\"";
    return std::nullopt;
}

// A file that cannot be opened gives an empty string, so a missing file fails a comparison with
// its expected text.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps two roots apart, shipped files to read and authored files to save, each in its own scratch
// folder, so a test can tell which one a level came from or went to.
class LevelFilesTest : public ::testing::Test {
protected:
    LevelFilesTest() {
        resources.setRoot(shipped.path());
        resources.setAuthoringRoot(authored.path());
        std::filesystem::create_directories(shipped.path() / "Gamehbdd");
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a test reads it.
        std::ofstream(shipped.path() / "Gamehbdd" / "Map1.json") << "size 4";
        // The file exists but its text fails ParseSize, which sets it apart from the missing level
        // 3.
        std::ofstream(shipped.path() / "Gamehbdd" / "Map2.json") << "{\"rows\": [";
    }
    std::optional<int> read(int level) { return play::ReadLevel<int>(&resources, kGame, level, ParseSize); }

    testing_support::ScratchDir shipped, authored;
    engine::Resources resources;
    testing_support::LogCapture log;
};

TEST_F(LevelFilesTest, AGoodFileReadsWithoutComplaint) {
    EXPECT_EQ(read(1), 4);
    EXPECT_TRUE(log.at(spdlog::level::err).empty());
}

TEST_F(LevelFilesTest, ABrokenFileIsLoggedWithWhatIsWrongAndReportedAsAFailure) {
    EXPECT_EQ(read(2), std::nullopt);
    // The logged line joins the path without its extension to the error text set by the parser.
    EXPECT_TRUE(log.anyAt(spdlog::level::err, "Gamehbdd/Map2 is not a valid level: the text is not \"size N\""));
}

TEST_F(LevelFilesTest, AMissingFileIsLoggedAndReportedAsAFailure) {
    EXPECT_EQ(read(3), std::nullopt);
    EXPECT_TRUE(log.anyAt(spdlog::level::err, "Gamehbdd/Map3 is missing"));
    // Null resources count as a failure like a missing file, and the caller needs no check of its
    // own.
    EXPECT_EQ((play::ReadLevel<int>(nullptr, kGame, 1, ParseSize)), std::nullopt) << "no resources at all";
}

// The typed number never becomes part of a path.
TEST_F(LevelFilesTest, TheSaveTakesOnlyDigitsAndNamesTheFileFromTheNumber) {
    struct Case {
        const char* typed;
        int level;  // 0: refused
    };
    // Accepted numbers run from 1 to 9999. "007" is 7 because the name is built from the parsed
    // number, and 99999999999 would not fit a 32-bit int.
    for (const Case& c : {Case{"../3", 0}, Case{"3 ", 0}, Case{" 3", 0}, Case{"", 0}, Case{"-1", 0}, Case{"+3", 0},
                          Case{"0", 0}, Case{"10000", 0}, Case{"3/../../x", 0}, Case{"99999999999", 0},
                          Case{"007", 7}, Case{"12", 12}, Case{"9999", 9999}}) {
        const play::AuthoredSave save = play::SaveAuthoredLevel(&resources, kGame, c.typed, "size 5");
        EXPECT_EQ(save.ok, c.level != 0) << "\"" << c.typed << "\"";
        // A refused save has only its error to check; the level and path below belong to accepted
        // ones.
        if (c.level == 0) {
            EXPECT_FALSE(save.error.empty());
            continue;
        }
        EXPECT_EQ(save.level, c.level);
        EXPECT_EQ(save.path, "Gamehbdd/Map" + std::to_string(c.level) + ".json");
        // The returned path is relative to the authoring root and has to be joined to it before
        // reading.
        EXPECT_EQ(Read(authored.path() / save.path), "size 5");
    }
    // Only the three accepted files were written, nothing beside or above them.
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(authored.path()))
        if (entry.is_regular_file()) written.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order. Sorted as text, Map12 comes before Map7.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"Map12.json", "Map7.json", "Map9999.json"}));
    EXPECT_FALSE(std::filesystem::exists(shipped.path() / "Gamehbdd" / "Map3.json"));
}

TEST_F(LevelFilesTest, ASavedLevelReplacesTheOldFileWholeAndIsReadFirst) {
    // The shipped file for level 1 says "size 4", so the 7 read below can come only from the
    // authored one.
    ASSERT_TRUE(play::SaveAuthoredLevel(&resources, kGame, "1", "size 7").ok);
    EXPECT_EQ(read(1), 7) << "the authored file wins over the shipped one";
    ASSERT_TRUE(play::SaveAuthoredLevel(&resources, kGame, "1", "size 8").ok);
    EXPECT_EQ(read(1), 8);
    // The save goes through a .tmp file beside the target; none may remain after a successful one.
    EXPECT_FALSE(std::filesystem::exists(authored.path() / "Gamehbdd" / "Map1.json.tmp"));
}

TEST_F(LevelFilesTest, ASaveThatCannotBeWrittenIsReportedAndLeavesNoTemporaryFile) {
    // A folder where the level file should go: the final rename fails.
    std::filesystem::create_directories(authored.path() / "Gamehbdd" / "Map4.json" / "in-the-way");
    // Hides the fixture's member of the same name, so the check below reads this capture.
    testing_support::LogCapture log;
    const play::AuthoredSave save = play::SaveAuthoredLevel(&resources, kGame, "4", "size 5");
    EXPECT_FALSE(save.ok);
    EXPECT_EQ(save.error, "the file cannot be written");
    // The caller gets a general message, while the log names the file concerned.
    EXPECT_TRUE(log.anyAt(spdlog::level::err, "Map4.json"));
    EXPECT_FALSE(std::filesystem::exists(authored.path() / "Gamehbdd" / "Map4.json.tmp"));
}

TEST(LevelFilesWithoutAuthoringTest, NothingIsWrittenWithoutAnAuthoringRoot) {
    // No authoring root is set on these resources, so a valid number and text are still refused.
    engine::Resources resources;
    const play::AuthoredSave save = play::SaveAuthoredLevel(&resources, kGame, "3", "size 5");
    EXPECT_FALSE(save.ok);
    EXPECT_EQ(save.error, "there is no authoring root");
}

}  // namespace play_level_files_test
