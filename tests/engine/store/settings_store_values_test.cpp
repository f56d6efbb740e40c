// Typed values in memory: defaults, type mismatches, replacement, deletion,
// and values that cannot be stored.
#include "engine/store/settings_store.h"
#include "store_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using store_test::LogCapture;

// Drives default-constructed stores, which have no file, so each test starts empty and sees only
// its own sets. The parameterised test puts at most one value under "k" and reads it through all
// three getters, each with a default unlike the stored value, so a fallback cannot pass for a hit.
// The plain tests cover what a key does over several calls: replacing, deleting, flushing and
// refusing a value.
enum class Kind { Int, Float, String };

// One row gives what to store and what each getter must then return. With 42 stored as an int,
// getInt gives 42 but getFloat gives its default -7.5, not 42.0: numbers are not converted between
// types.
struct TypedReadCase {
    const char* name;
    Kind stored;         // what was set under "k" (or nothing when missing)
    // When true nothing is set and `stored` is ignored; the "missing" row names Int only to fill
    // the field.
    bool missing;
    int expectInt;       // getInt("k", -7)
    float expectFloat;   // getFloat("k", -7.5f)
    const char* expectString;  // getString("k", "def")
};

class TypedReadTest : public ::testing::TestWithParam<TypedReadCase> {};

TEST_P(TypedReadTest, ReadsItsOwnTypeAndTheDefaultOtherwise) {
    const TypedReadCase& c = GetParam();
    SettingsStore store;
    if (!c.missing) {
        switch (c.stored) {
        case Kind::Int: store.setInt("k", 42); break;
        case Kind::Float: store.setFloat("k", 2.5f); break;
        case Kind::String: store.setString("k", "42"); break;
        }
    }
    // Presence does not depend on type: the key exists even for the getters that fall back to
    // their default.
    EXPECT_EQ(store.hasKey("k"), !c.missing);
    EXPECT_EQ(store.getInt("k", -7), c.expectInt);
    EXPECT_EQ(store.getFloat("k", -7.5f), c.expectFloat);
    EXPECT_EQ(store.getString("k", "def"), c.expectString);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsStore, TypedReadTest,
    ::testing::Values(TypedReadCase{"missing", Kind::Int, true, -7, -7.5f, "def"},
                      TypedReadCase{"int", Kind::Int, false, 42, -7.5f, "def"},
                      TypedReadCase{"float", Kind::Float, false, -7, 2.5f, "def"},
                      // A text that looks like a number is still a text.
                      TypedReadCase{"string", Kind::String, false, -7, -7.5f, "42"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStoreValues, DefaultsOfTheDefaultArguments) {
    SettingsStore store;
    EXPECT_EQ(store.getInt("none"), 0);
    EXPECT_EQ(store.getFloat("none"), 0.0f);
    EXPECT_EQ(store.getString("none"), "");
}

TEST(SettingsStoreValues, ASetReplacesValueAndType) {
    SettingsStore store;
    store.setInt("MaxLeve6", 3);
    store.setInt("MaxLeve6", 4);
    EXPECT_EQ(store.getInt("MaxLeve6"), 4);

    // A key holds one value of one type, so the text pushes the int out instead of standing beside
    // it.
    store.setString("MaxLeve6", "five");
    EXPECT_EQ(store.getInt("MaxLeve6", -1), -1);
    EXPECT_EQ(store.getString("MaxLeve6"), "five");
}

TEST(SettingsStoreValues, KeysAreExactTexts) {
    SettingsStore store;
    store.setInt("BestScore_黑白迭代_3", 120);
    store.setInt("BestScore_6_3", 98);
    EXPECT_EQ(store.getInt("BestScore_黑白迭代_3"), 120);
    EXPECT_EQ(store.getInt("BestScore_6_3"), 98);
    // Neither a prefix of a stored key nor the same key in another case may match.
    EXPECT_FALSE(store.hasKey("BestScore_6_"));
    EXPECT_FALSE(store.hasKey("bestscore_6_3"));
}

TEST(SettingsStoreValues, DeleteKeyAndDeleteAll) {
    SettingsStore store;
    store.setInt("a", 1);
    store.setFloat("b", 2.0f);
    store.setString("c", "3");

    store.deleteKey("a");
    // Deleting an absent key is a harmless no-op that leaves "b" in place.
    store.deleteKey("not there");
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_EQ(store.getInt("a", 9), 9);
    EXPECT_TRUE(store.hasKey("b"));

    store.deleteAll();
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_FALSE(store.hasKey("c"));
}

TEST(SettingsStoreValues, InMemoryFlushSucceedsAndWritesNothing) {
    SettingsStore store;
    store.setInt("a", 1);
    // With no file there is nothing that can fail, so callers need not treat an in-memory store
    // differently.
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.file().empty());
    EXPECT_EQ(store.getInt("a"), 1);
}

// Values the file cannot hold are refused loudly, never half-stored.
TEST(SettingsStoreValues, RefusesValuesTheFileCannotHold) {
    LogCapture log;
    SettingsStore store;
    // Good values go in first, so the checks below can tell a refused set that keeps the old value
    // from one that clears it.
    store.setFloat("f", 1.5f);
    store.setString("s", "ok");

    // JSON has no way to write NaN or infinity.
    store.setFloat("f", std::numeric_limits<float>::quiet_NaN());
    store.setFloat("f", std::numeric_limits<float>::infinity());
    store.setString("s", std::string("bad \xff\xfe text"));
    // The byte 0xC3 opens a two-byte UTF-8 sequence that the key ends without completing; keys
    // must be valid text just like values.
    store.setInt(std::string("bad key \xc3"), 1);

    EXPECT_EQ(store.getFloat("f"), 1.5f);
    EXPECT_EQ(store.getString("s"), "ok");
    EXPECT_FALSE(store.hasKey(std::string("bad key \xc3")));
    // One error for each refused call: two floats, one text and one key.
    EXPECT_EQ(log.at(spdlog::level::err).size(), 4u);
}

}  // namespace
}  // namespace engine
