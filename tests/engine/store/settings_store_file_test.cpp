// The store against its file: round trips, the text format, generations,
// flushes that have nothing to write, write failures, and the hand-off to
// the writer thread (sync, the destructor, coalesced flushes, other stores).
#include "engine/store/settings_store.h"
#include "store_test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_test::LogCapture;
using store_test::TempDirTest;

class SettingsStoreFile : public TempDirTest {
protected:
    // The raw text of one member's value in the file ("2.0" for "key": 2.0).
    static std::string rawValue(const std::string& text, const std::string& key) {
        const std::string start = "\"" + key + "\": ";
        const auto at = text.find(start);
        if (at == std::string::npos) return "(key not found)";
        const auto from = at + start.size();
        return text.substr(from, text.find_first_of(",\n", from) - from);
    }
    ino_t inodeOf(const fs::path& path) const {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_ino;
    }
};

TEST_F(SettingsStoreFile, MissingFileIsAnEmptyStoreWithoutComplaint) {
    LogCapture log;
    SettingsStore store(file_);
    EXPECT_FALSE(store.hasKey("anything"));
    EXPECT_TRUE(log.at(spdlog::level::err).empty());
    EXPECT_TRUE(log.at(spdlog::level::warn).empty());
    EXPECT_FALSE(fs::exists(file_));
}

TEST_F(SettingsStoreFile, RoundTripKeepsEveryValueExactly) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"MaxLeve黑白迭代", 12}, {"min", std::numeric_limits<int>::min()},
        {"max", std::numeric_limits<int>::max()}, {"zero", 0}, {"", -1}};
    const std::vector<std::pair<std::string, float>> floats = {
        {"两点零", 2.0f}, {"tenth", 0.1f}, {"negative zero", -0.0f},
        {"smallest", std::numeric_limits<float>::denorm_min()},
        {"largest", std::numeric_limits<float>::max()},
        {"lowest", std::numeric_limits<float>::lowest()}, {"big round", 1e30f}, {"minus", -3.0f}};
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"城市", "杭州市"}, {"empty", ""}, {"quotes \"and\" \\", "line\nbreak\ttab \"q\" \\ /"},
        {"control", std::string("nul\0bell\a", 9)}, {"emoji 🧩", "🧩✓"}, {"number-like", "120"}};
    {
        SettingsStore store(file_);
        for (const auto& [key, value] : ints) store.setInt(key, value);
        for (const auto& [key, value] : floats) store.setFloat(key, value);
        for (const auto& [key, value] : strings) store.setString(key, value);
        ASSERT_TRUE(store.flush());
    }
    LogCapture log;
    SettingsStore reloaded(file_);
    for (const auto& [key, value] : ints) EXPECT_EQ(reloaded.getInt(key, 7), value) << key;
    for (const auto& [key, value] : floats) {
        // Bitwise, so -0.0 and the last bit of 0.1 are checked too.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reloaded.getFloat(key, 7.0f)), std::bit_cast<std::uint32_t>(value))
            << key;
    }
    for (const auto& [key, value] : strings) EXPECT_EQ(reloaded.getString(key, "?"), value) << key;
    EXPECT_TRUE(log.at(spdlog::level::warn).empty());
}

TEST_F(SettingsStoreFile, FileTextMarksIntegersAndFloatsApart) {
    {
        SettingsStore store(file_);
        store.setInt("整数", 2);
        store.setFloat("小数", 2.0f);
        store.setFloat("tenth", 0.1f);
        store.setFloat("huge", 1e30f);
        store.setString("text", "2");
        ASSERT_TRUE(store.flush());
    }
    const std::string text = readFile(file_);
    EXPECT_EQ(rawValue(text, "整数"), "2") << text;
    EXPECT_EQ(rawValue(text, "小数"), "2.0") << text;
    // The float's own shortest form, not the double's 0.10000000149011612.
    EXPECT_EQ(rawValue(text, "tenth"), "0.1") << text;
    EXPECT_EQ(rawValue(text, "huge"), "1e+30") << text;
    EXPECT_EQ(rawValue(text, "text"), "\"2\"") << text;

    const auto json = nlohmann::json::parse(text);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json.size(), 5u);
    EXPECT_TRUE(json["整数"].is_number_integer());
    EXPECT_TRUE(json["小数"].is_number_float());
    EXPECT_TRUE(json["tenth"].is_number_float());
    EXPECT_TRUE(json["huge"].is_number_float());
    EXPECT_TRUE(json["text"].is_string());
}

TEST_F(SettingsStoreFile, ReadsAFileWrittenByHand) {
    writeFile(file_, R"({"MaxLeve6": 7, "Sound": 0.5, "city": "北京", "whole": 3.0, "exp": 1e2})");
    SettingsStore store(file_);
    EXPECT_EQ(store.getInt("MaxLeve6"), 7);
    EXPECT_EQ(store.getFloat("Sound"), 0.5f);
    EXPECT_EQ(store.getString("city"), "北京");
    EXPECT_EQ(store.getFloat("whole"), 3.0f);
    EXPECT_EQ(store.getInt("whole", -1), -1);
    EXPECT_EQ(store.getFloat("exp"), 100.0f);
}

TEST_F(SettingsStoreFile, UnusableMembersAreSkippedWithAWarning) {
    writeFile(file_, R"({"ok": 5, "null": null, "bool": true, "array": [1], "object": {"a": 1},
                        "too big": 4294967296, "too small": -2147483649, "float too big": 1e300})");
    LogCapture log;
    SettingsStore store(file_);
    EXPECT_EQ(store.getInt("ok"), 5);
    for (const char* key : {"null", "bool", "array", "object", "too big", "too small", "float too big"}) {
        EXPECT_FALSE(store.hasKey(key)) << key;
        EXPECT_TRUE(log.anyAt(spdlog::level::warn, std::string("\"") + key + "\"")) << key;
    }
    EXPECT_TRUE(log.at(spdlog::level::err).empty());
}

// Synced after each flush, so that each one is a write of its own (flushes
// made while a write runs coalesce).
TEST_F(SettingsStoreFile, FlushKeepsThePreviousGeneration) {
    SettingsStore store(file_);
    store.setInt("level", 1);
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(store.sync());
    EXPECT_FALSE(fs::exists(SettingsStore::previousGenerationOf(file_)));

    store.setInt("level", 2);
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(store.sync());
    store.setInt("level", 3);
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(store.sync());

    EXPECT_EQ(SettingsStore(file_).getInt("level"), 3);
    fs::copy_file(SettingsStore::previousGenerationOf(file_), dir_ / "copy.json");
    EXPECT_EQ(SettingsStore(dir_ / "copy.json").getInt("level"), 2);
    EXPECT_TRUE(filesStartingWith("settings.json.tmp").empty());
}

TEST_F(SettingsStoreFile, FlushWithNothingChangedDoesNotRewrite) {
    SettingsStore store(file_);
    store.setInt("a", 1);
    store.setFloat("b", 0.0f);
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(store.sync());
    store.setInt("a", 2);
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(store.sync());
    // Every rewrite renames a new file into place while the old one lives on
    // as the previous generation, so an unchanged inode means no rewrite.
    const ino_t written = inodeOf(file_);
    const ino_t previous = inodeOf(SettingsStore::previousGenerationOf(file_));

    EXPECT_TRUE(store.flush());
    store.setInt("a", 2);  // the same value: no change
    store.deleteKey("missing");
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.sync());
    EXPECT_EQ(inodeOf(file_), written);
    EXPECT_EQ(inodeOf(SettingsStore::previousGenerationOf(file_)), previous);

    store.setFloat("b", -0.0f);  // a different float, though it compares equal
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.sync());
    EXPECT_NE(inodeOf(file_), written);
}

TEST_F(SettingsStoreFile, DeleteAllIsWrittenToo) {
    {
        SettingsStore store(file_);
        store.setInt("a", 1);
        ASSERT_TRUE(store.flush());
        store.deleteAll();
        ASSERT_TRUE(store.flush());
    }
    EXPECT_FALSE(SettingsStore(file_).hasKey("a"));
    EXPECT_EQ(nlohmann::json::parse(readFile(file_)), nlohmann::json::object());
}

TEST_F(SettingsStoreFile, CreatesAMissingFolder) {
    const fs::path nested = dir_ / "data" / "puzzles" / "settings.json";
    SettingsStore store(nested);
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(SettingsStore(nested).getInt("a"), 1);
}

// The failure shows in the writer's log and in sync(), never in flush():
// the text was accepted. The next flush writes again though nothing changed.
TEST_F(SettingsStoreFile, WriteFailureIsLoggedAndTheNextFlushRetries) {
    const fs::path blocker = dir_ / "blocker";
    writeFile(blocker, "a file where a folder should be");
    const fs::path unreachable = blocker / "settings.json";

    LogCapture log;
    SettingsStore store(unreachable);
    EXPECT_TRUE(log.at(spdlog::level::err).empty());
    store.setInt("a", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.sync());
    EXPECT_TRUE(log.anyAt(spdlog::level::err, unreachable.string()));
    EXPECT_EQ(store.getInt("a"), 1);

    fs::remove(blocker);
    fs::create_directory(blocker);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.sync());
    EXPECT_EQ(SettingsStore(unreachable).getInt("a"), 1);
}

TEST_F(SettingsStoreFile, SyncWithNothingHandedOffSucceeds) {
    SettingsStore store(file_);
    EXPECT_TRUE(store.sync());
    EXPECT_TRUE(store.flush());  // nothing changed
    EXPECT_TRUE(store.sync());
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_TRUE(SettingsStore().sync());
}

// Read as bytes, not through a second store (which would wait for the
// writer): what the destructor left is on disk.
TEST_F(SettingsStoreFile, DestructorWritesWhatWasHandedOff) {
    {
        SettingsStore store(file_);
        store.setInt("level", 9);
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(nlohmann::json::parse(readFile(file_)), nlohmann::json({{"level", 9}}));
}

// Flushes far faster than the disk: the file ends as the last state, and the
// previous generation is a whole older one (at least the synced state 0).
TEST_F(SettingsStoreFile, RapidFlushesEndWithTheLastState) {
    constexpr int kFlushes = 200;
    SettingsStore store(file_);
    store.setInt("n", 0);
    store.setString("text", "state 0");
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(store.sync());
    for (int n = 1; n <= kFlushes; ++n) {
        store.setInt("n", n);
        store.setString("text", "state " + std::to_string(n));
        ASSERT_TRUE(store.flush());
    }
    ASSERT_TRUE(store.sync());
    EXPECT_EQ(nlohmann::json::parse(readFile(file_)), nlohmann::json({{"n", kFlushes}, {"text", "state 200"}}));
    const auto previous = nlohmann::json::parse(readFile(SettingsStore::previousGenerationOf(file_)));
    ASSERT_TRUE(previous.contains("n"));
    const int older = previous["n"].get<int>();
    EXPECT_LT(older, kFlushes);
    EXPECT_EQ(previous["text"], "state " + std::to_string(older));
    EXPECT_TRUE(filesStartingWith("settings.json.tmp").empty());
}

// A second store of the process opened on the same file (a test's look at
// the disk, a program started again) reads every flush handed off so far.
TEST_F(SettingsStoreFile, AnotherStoreOnTheFileReadsTheLastFlush) {
    SettingsStore writer(file_);
    for (int n = 1; n <= 20; ++n) {
        writer.setInt("n", n);
        ASSERT_TRUE(writer.flush());
        EXPECT_EQ(SettingsStore(file_).getInt("n"), n);
        EXPECT_EQ(SettingsStore(dir_ / "." / "settings.json").getInt("n"), n) << "the same file by another name";
    }
}

TEST_F(SettingsStoreFile, AMovedStoreKeepsWriting) {
    SettingsStore first(file_);
    first.setInt("a", 1);
    ASSERT_TRUE(first.flush());
    SettingsStore second(std::move(first));
    second.setInt("b", 2);
    ASSERT_TRUE(second.flush());
    ASSERT_TRUE(second.sync());
    EXPECT_EQ(nlohmann::json::parse(readFile(file_)), nlohmann::json({{"a", 1}, {"b", 2}}));

    SettingsStore third(dir_ / "other.json");
    third.setInt("c", 3);
    ASSERT_TRUE(third.flush());
    third = std::move(second);  // the replaced store syncs first
    EXPECT_EQ(nlohmann::json::parse(readFile(dir_ / "other.json")), nlohmann::json({{"c", 3}}));
    third.setInt("d", 4);
    ASSERT_TRUE(third.flush());
    ASSERT_TRUE(third.sync());
    EXPECT_EQ(nlohmann::json::parse(readFile(file_)), nlohmann::json({{"a", 1}, {"b", 2}, {"d", 4}}));
}

}  // namespace
}  // namespace engine
