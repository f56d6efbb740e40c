// Damaged settings files that are no whole object: reported, kept aside, and
// replaced by the previous generation when that one is good. (A whole object
// with some members that do not read is recovered key by key:
// settings_store_salvage_test.cpp.)
#include "engine/store/settings_store.h"
#include "store_test_support.h"

#include <gtest/gtest.h>

#include <tuple>

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_test::LogCapture;
using store_test::TempDirTest;

// Crosses 11 damaged texts with 3 states of the previous generation, 33 runs of one parameterised
// test, and adds two plain tests that follow the files over several starts. Each test writes its
// files before it makes a store, because the constructor is what reads them and recovers. The
// outcome is then judged from outside: by the getters, the captured log, and the names and bytes
// left in the folder. A further store on the same path shows what the next start would find.
struct Damage {
    const char* name;
    // A std::string rather than a C string, so that the 64 zero bytes of "zeros" keep their length
    // when written and compared.
    std::string text;
};

const Damage kDamages[] = {
    {"garbage", "this is not JSON at all \x01\x02"},
    {"truncated", "{\n  \"MaxLeve6\": 12,\n  \"城市\": \"杭"},
    {"array", "[1, 2, 3]"},
    {"number", "42"},
    {"text", "\"settings\""},
    {"null", "null"},
    {"empty", ""},
    {"zeros", std::string(64, '\0')},
    {"two_objects", "{\"a\": 1}{\"b\": 2}"},
    {"garbage_between_members", "{\"MaxLeve6\": 42 \"x\": 1}"},
    {"cut_in_a_string", "{\"MaxLeve6\": 42, \"x\": \"\xff}"},
};

enum class Previous { Good, Missing, Damaged };

// The result ends up in a test name, where gtest takes only letters, digits and underscores.
const char* previousName(Previous p) {
    switch (p) {
    case Previous::Good: return "good_previous";
    case Previous::Missing: return "no_previous";
    case Previous::Damaged: return "damaged_previous";
    }
    return "?";
}

class DamagedFileTest : public TempDirTest,
                        public ::testing::WithParamInterface<std::tuple<Damage, Previous>> {};

TEST_P(DamagedFileTest, IsReportedKeptAsideAndRecoveredFrom) {
    const auto& [damage, previous] = GetParam();
    const fs::path previousFile = SettingsStore::previousGenerationOf(file_);
    // The level 4 stands whole before the cut, so the later check that "level" is absent also
    // proves that nothing is salvaged from a broken file.
    const std::string previousDamage = "{\"level\": 4, \"城";
    writeFile(file_, damage.text);
    if (previous == Previous::Good) writeFile(previousFile, "{\"level\": 5, \"城市\": \"上海\", \"volume\": 0.5}");
    if (previous == Previous::Damaged) writeFile(previousFile, previousDamage);

    // Must exist before the store, whose constructor does the logging under test.
    LogCapture log;
    SettingsStore store(file_);

    EXPECT_TRUE(log.anyAt(spdlog::level::err, file_.string())) << "the damage names the file";
    if (previous == Previous::Good) {
        EXPECT_EQ(store.getInt("level"), 5);
        EXPECT_EQ(store.getString("城市"), "上海");
        EXPECT_EQ(store.getFloat("volume"), 0.5f);
        EXPECT_TRUE(log.anyAt(spdlog::level::warn, previousFile.string())) << "the fallback is logged";
    } else {
        EXPECT_FALSE(store.hasKey("level"));
        // "truncated" and "number_beyond_double" hold a readable MaxLeve6 ahead of the fault; one
        // bad spot discards the whole text.
        EXPECT_FALSE(store.hasKey("MaxLeve6"));
    }

    // Nothing is lost: the damaged bytes are kept under a new name.
    const auto aside = filesStartingWith("settings.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), damage.text);
    if (previous == Previous::Damaged) {
        const auto previousAside = filesStartingWith("settings.json.prev.damaged-");
        ASSERT_EQ(previousAside.size(), 1u);
        EXPECT_EQ(readFile(previousAside[0]), previousDamage);
    }

    // The recovered state is on disk at once, so the next start is clean.
    log.clear();
    SettingsStore next(file_);
    EXPECT_TRUE(log.at(spdlog::level::err).empty());
    // The default -1 tells a missing level from a stored one: 5 after a good previous generation,
    // -1 in the other two cases.
    EXPECT_EQ(next.getInt("level", -1), previous == Previous::Good ? 5 : -1);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsStore, DamagedFileTest,
    ::testing::Combine(::testing::ValuesIn(kDamages),
                       ::testing::Values(Previous::Good, Previous::Missing, Previous::Damaged)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + previousName(std::get<1>(info.param));
    });

class SettingsStoreDamage : public TempDirTest {};

// After recovering from the previous generation, the next flushes must not
// replace that good generation with anything but a good file.
TEST_F(SettingsStoreDamage, RecoveredStoreKeepsWorkingGenerations) {
    writeFile(file_, "{\"level\": ");
    writeFile(SettingsStore::previousGenerationOf(file_), "{\"level\": 5}");
    {
        SettingsStore store(file_);
        ASSERT_EQ(store.getInt("level"), 5);
        store.setInt("level", 6);
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(SettingsStore(file_).getInt("level"), 6);
    // Opened under another name, the copy has no previous generation of its own to fall back on,
    // so a 5 can only come from its own bytes.
    fs::copy_file(SettingsStore::previousGenerationOf(file_), dir_ / "copy.json");
    EXPECT_EQ(SettingsStore(dir_ / "copy.json").getInt("level"), 5);
}

TEST_F(SettingsStoreDamage, RepeatedDamageKeepsEveryDamagedFile) {
    for (const char* text : {"first", "second", "third"}) {
        writeFile(file_, text);
        SettingsStore store(file_);
    }
    const auto aside = filesStartingWith("settings.json.damaged-");
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> texts;
    for (const auto& path : aside) texts.push_back(readFile(path));
    // Directory iteration has no fixed order, so the texts are sorted before they are compared.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second", "third"}));
}

}  // namespace
}  // namespace engine
