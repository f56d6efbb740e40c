// A settings file that is one whole object but has a member that does not
// read (one byte that is no UTF-8, a NaN, a lone surrogate, a number beyond
// a double) is recovered key by key: every other key is kept, the damaged
// file is still kept aside, the log names the keys lost, and a lost key is
// taken from the previous generation when that one has it.
#include "engine/store/settings_store.h"
#include "store_test_support.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_test::LogCapture;
using store_test::TempDirTest;

class SettingsStoreSalvage : public TempDirTest {};

TEST_F(SettingsStoreSalvage, EveryKeyThatReadsIsKeptAndTheLostOnesAreNamed) {
    struct Case {
        const char* name;
        std::string text;
        const char* lost;  // as the log shows it
    };
    const Case cases[] = {
        {"byte that is no UTF-8", "{\"MaxLevel\": 37, \"城市\": \"杭\xff州\", \"volume\": 0.5, \"name\": \"小明\"}",
         "\"城市\""},
        {"NaN", "{\"MaxLevel\": 37, \"far\": NaN, \"volume\": 0.5, \"name\": \"小明\"}", "\"far\""},
        {"lone surrogate", "{\"MaxLevel\": 37, \"name\": \"\\ud800\", \"volume\": 0.5, \"city\": \"小明\"}",
         "\"name\""},
        {"beyond a double", "{\"MaxLevel\": 37, \"far\": 3.402e8583, \"volume\": 0.5, \"name\": \"小明\"}",
         "\"far\""},
        {"byte that is no UTF-8 in a key", "{\"MaxLevel\": 37, \"na\xfeme\": 1, \"volume\": 0.5, \"name\": \"小明\"}",
         "\"na\\xfeme\""},
        {"two of them", "{\"MaxLevel\": 37, \"a\": -Infinity, \"volume\": 0.5, \"b\": [NaN], \"name\": \"小明\"}",
         "\"a\", \"b\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
        writeFile(file_, c.text);
        LogCapture log;
        {
            SettingsStore store(file_);
            EXPECT_EQ(store.getInt("MaxLevel"), 37);
            EXPECT_EQ(store.getFloat("volume"), 0.5f) << "the key beside the damage is kept";
            EXPECT_EQ(store.getString("name"), c.lost == std::string("\"name\"") ? "" : "小明");
        }
        EXPECT_TRUE(log.anyAt(spdlog::level::err, "recovered key by key")) << "nothing logged";
        EXPECT_TRUE(log.anyAt(spdlog::level::err, std::string("lost, as their values do not read: ") + c.lost))
            << (log.at(spdlog::level::err).empty() ? "" : log.at(spdlog::level::err).back());
        const auto aside = filesStartingWith("settings.json.damaged-");
        ASSERT_EQ(aside.size(), 1u) << "the damaged file is kept aside";
        EXPECT_EQ(readFile(aside[0]), c.text);

        // What was recovered is on disk: the next start reads it cleanly.
        log.clear();
        SettingsStore next(file_);
        EXPECT_TRUE(log.at(spdlog::level::err).empty());
        EXPECT_EQ(next.getInt("MaxLevel"), 37);
        EXPECT_EQ(next.getFloat("volume"), 0.5f);
    }
}

TEST_F(SettingsStoreSalvage, ALostKeyComesFromThePreviousGenerationTheOthersStayAsTheFileHasThem) {
    writeFile(file_, "{\"MaxLevel\": 37, \"volume\": NaN, \"city\": \"\\udc00\"}");
    writeFile(SettingsStore::previousGenerationOf(file_),
              "{\"MaxLevel\": 30, \"volume\": 0.25, \"deleted\": 1}");
    LogCapture log;
    SettingsStore store(file_);
    EXPECT_EQ(store.getInt("MaxLevel"), 37) << "the newer value of the file";
    EXPECT_EQ(store.getFloat("volume"), 0.25f) << "lost from the file, kept by the previous generation";
    EXPECT_FALSE(store.hasKey("city"));
    EXPECT_FALSE(store.hasKey("deleted")) << "a key the file no longer has is not brought back";
    EXPECT_TRUE(log.anyAt(spdlog::level::warn, "\"volume\" taken from the previous generation"));
    EXPECT_TRUE(log.anyAt(spdlog::level::err, "lost, as their values do not read: \"city\""));
    EXPECT_EQ(filesStartingWith("settings.json.damaged-").size(), 1u);
}

TEST_F(SettingsStoreSalvage, ALaterGoodMemberOfTheSameNameWins) {
    writeFile(file_, "{\"MaxLevel\": NaN, \"MaxLevel\": 4}");
    LogCapture log;
    SettingsStore store(file_);
    EXPECT_EQ(store.getInt("MaxLevel"), 4);
    EXPECT_TRUE(log.anyAt(spdlog::level::warn, "none lost"));
}

}  // namespace
}  // namespace engine
