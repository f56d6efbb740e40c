// A game's storer: keys carry the game's prefix and nothing else, each type
// reads back what was saved and is on disk at once, and anything missing or
// of another type loads as the default.
#include "shell/data/data_storer.h"
#include "tests/shell/data/progress_stage.h"

#include <gtest/gtest.h>

namespace {

// Creates DataStorer components in the stage's world, where they find the file-backed settings
// store. storerFor gives each one the GameName that prefixes its keys; the tests then save and
// load through the storer, and read the file through a second store to see what was flushed.
class DataStorerTest : public progress_testing::ProgressStage {
protected:
    DataStorer& storerFor(const std::string& prefix) {
        auto& storer = world.createObject("Storer" + prefix).addComponent<DataStorer>();
        storer.GameName = prefix;
        return storer;
    }
};

TEST_F(DataStorerTest, SavesUnderThePrefixedKeyAndFlushesEachType) {
    DataStorer& storer = storerFor("SZLX");
    EXPECT_EQ(storer.Key("Level"), "SZLXLevel");

    storer.Save("Level", 7);
    storer.Save("Volume", 0.25f);
    storer.Save("Results", std::string(R"({"3":"120"})"));

    auto disk = onDisk();
    EXPECT_EQ(disk.getInt("SZLXLevel"), 7);
    EXPECT_FLOAT_EQ(disk.getFloat("SZLXVolume"), 0.25f);
    EXPECT_EQ(disk.getString("SZLXResults"), R"({"3":"120"})");
    // The bare word must not exist as a key, or games using the same word would overwrite each
    // other.
    EXPECT_FALSE(disk.hasKey("Level"));

    int level = 0;
    float volume = 0;
    std::string results;
    // The default of -1 differs from the saved 7, so a load that missed the key would show.
    storer.Load("Level", level, -1);
    storer.Load("Volume", volume, -1);
    storer.Load("Results", results, "none");
    EXPECT_EQ(level, 7);
    EXPECT_FLOAT_EQ(volume, 0.25f);
    EXPECT_EQ(results, R"({"3":"120"})");
}

TEST_F(DataStorerTest, MissingOrOtherTypeLoadsTheDefault) {
    DataStorer& storer = storerFor("HBWS");
    storer.Save("Level", std::string("seven"));
    // 99 is neither stored nor the default, so the check passes only if Load really assigns the
    // default.
    int level = 99;
    storer.Load("Level", level, 1);
    EXPECT_EQ(level, 1);
    float missing = 99;
    storer.Load("Nothing", missing, 0.5f);
    EXPECT_FLOAT_EQ(missing, 0.5f);
    std::string text = "old";
    storer.Load("Nothing", text, "");
    EXPECT_EQ(text, "");
}

TEST_F(DataStorerTest, TwoGamesWithTheSameKeyWordsKeepApart) {
    // Both storers write to the same settings file, so only the prefix separates YXMPLevel from
    // SZLXLevel.
    DataStorer& a = storerFor("YXMP");
    DataStorer& b = storerFor("SZLX");
    a.Save("Level", 3);
    b.Save("Level", 9);
    int la = 0, lb = 0;
    a.Load("Level", la, 0);
    b.Load("Level", lb, 0);
    EXPECT_EQ(la, 3);
    EXPECT_EQ(lb, 9);
}

}  // namespace
