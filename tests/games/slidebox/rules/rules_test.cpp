// The engine-free rules of 方块迷途: level numbers from file names, the level
// reader's lenient values with their named problems, the level check and the
// pass rule. The strict reading the tools apply is in tools/level_file_test.cpp.
#include "games/slidebox/rules.h"

#include <gtest/gtest.h>

namespace slidebox_rules_test {
namespace {

using namespace slidebox;

// Feeds literal input straight to the rule functions and compares complete results, mostly from
// tables of cases. Reading has two outcomes: odd values still give a level plus a list of
// problems, while text that holds no level object gives no level and an error. The layout check
// returns its messages, none when everything pairs up. Problems and messages are compared word for
// word and in order, so rewording one means changing it here too.
TEST(LevelNumberOfName, IsTheNumberAtTheEndOfTheName) {
    struct Case {
        const char* name;
        // Empty when the name gives no level number: no digits at its end, or a value outside
        // 1..999. Leading zeros do not count towards the size, so a long run of them before a 4
        // still gives 4.
        std::optional<int> number;
    } cases[] = {
        {"Level07", 7},        {"Level7", 7},        {"Level050", 50},   {"12", 12},
        {"Level999", 999},     {"Level0", {}},       {"Level1000", {}},  {"Level", {}},
        {"notes", {}},         {"Level03 copy", {}}, {"", {}},           {"Level00000000000000000004", 4},
        {"Level99999999999999999999", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelNumberOfName(c.name), c.number) << c.name;
    EXPECT_EQ(LevelFileName(7), "Level07");
    EXPECT_EQ(LevelFileName(120), "Level120");
    // The round trip covers both sides of the zero padding, 9 as "Level09" and 10 as "Level10",
    // and both ends of the range.
    for (int n : {1, 9, 10, 50, 999}) EXPECT_EQ(LevelNumberOfName(LevelFileName(n)), n);
}

TEST(ReadLevel, ReadsWhatTheGameCanPlayAndNamesEveryDeviation) {
    // A 2 x 3 grid with two entries, the second not an object, a block outside
    // the enumeration and a colour channel that is not a number.
    LevelRead read = ReadLevel(R"({"levelNumber": "x", "cellsSize": {"x": 2.7, "y": 3}, "scaleCoeff": 0.5,
        "levelSqs": [{"block": 9, "color": {"r": 1, "g": "green", "b": 0, "a": 1}, "direction": 2.5}, 7]})");
    ASSERT_TRUE(read.level);
    const LevelData& level = *read.level;
    EXPECT_EQ(level.levelNumber, 0);
    // Rows come from x and columns from y. The 2.7 is cut to 2 without a problem being listed, so
    // the grid needs 2 * 3 = 6 entries.
    EXPECT_EQ(level.rows, 2);
    EXPECT_EQ(level.columns, 3);
    EXPECT_EQ(level.scaleCoeff, 0.5);
    ASSERT_EQ(level.levelSqs.size(), 2u);
    EXPECT_EQ(static_cast<int>(level.levelSqs[0].block), 9) << "kept as read; the game logs it when placing";
    EXPECT_EQ(level.levelSqs[0].direction, Direction::Up) << "truncated";
    EXPECT_EQ(level.levelSqs[0].color.r, 1);
    EXPECT_EQ(level.levelSqs[0].color.g, 0);
    EXPECT_EQ(level.levelSqs[1].block, FieldObjectTypes::DirectionChanger) << "every member of a non-object reads 0";
    // Problems of the whole level come first, then those of each entry by index. The 2.5 is listed
    // although it lies between 0 and 3, because it is not a whole number. The entry that is not an
    // object gives one problem, not one per member.
    const std::vector<std::string> expected = {
        "level.levelNumber is not a number",
        "level.levelSqs has 2 entries, the grid needs 6",
        "levelSqs[0].block = 9.000000 is outside 0..5",
        "levelSqs[0].color.g is not a number",
        "levelSqs[0].direction = 2.500000 is outside 0..3",
        "levelSqs[1] is not an object",
    };
    EXPECT_EQ(read.problems, expected);

    // Members left out are not problems: number, scale, colour and direction are all missing here.
    EXPECT_TRUE(ReadLevel(R"({"cellsSize": {"x": 1, "y": 1}, "levelSqs": [{"block": 4}]})").problems.empty());
    // The first two are not complete JSON; the other three are valid JSON whose root is not an
    // object. Both kinds are refused outright.
    for (const char* damaged : {"", "{\"cellsSize\": ", "[1, 2]", "\"level\"", "null"}) {
        LevelRead r = ReadLevel(damaged);
        EXPECT_FALSE(r.level) << damaged;
        EXPECT_FALSE(r.error.empty()) << damaged;
    }
}

// None of these values fits a 32-bit int, and converting such a double to int is undefined in C++.
// They must read as 0, not as the nearest limit, and the level is still returned.
TEST(ReadLevel, HugeNumbersReadAsZeroInsteadOfOverflowing) {
    LevelRead read = ReadLevel(R"({"levelNumber": 1e300, "cellsSize": {"x": -1e12, "y": 4e9},
        "levelSqs": [{"block": 1e20, "direction": -1e20}]})");
    ASSERT_TRUE(read.level);
    EXPECT_EQ(read.level->levelNumber, 0);
    EXPECT_EQ(read.level->rows, 0);
    EXPECT_EQ(read.level->columns, 0);
    EXPECT_EQ(static_cast<int>(read.level->levelSqs.at(0).block), 0);
    EXPECT_EQ(static_cast<int>(read.level->levelSqs.at(0).direction), 0);
    EXPECT_FALSE(read.problems.empty());
}

TEST(CheckLevelObjects, NamesUnpairedSquaresAndTeleports) {
    // red2 differs from red in alpha only.
    const Rgba red{1, 0, 0, 1}, blue{0, 0, 1, 1}, red2{1, 0, 0, 0.3f};
    using T = FieldObjectTypes;
    struct Case {
        std::vector<PlacedObject> objects;
        // Empty means the layout is accepted. When the counts already differ, only that message is
        // expected: two squares and one star do not also report the blue square without a star. In
        // the fourth case a red square and a blue star pass because a blue colour changer is
        // present. The last case shows that teleports pair by colour, not by their order in the
        // list.
        std::vector<std::string> messages;
    } cases[] = {
        {{{T::PushedSquare, red}, {T::Star, red2}}, {}},  // alpha does not matter
        {{{T::PushedSquare, red}, {T::PushedSquare, blue}, {T::Star, red}},
         {"Quantity of pushed square isn't equal quantity of stars"}},
        {{{T::PushedSquare, red}, {T::Star, blue}},
         {"Can't find a star pair for square. Was finded only 0 'squares&star' pairs  "}},
        {{{T::PushedSquare, red}, {T::Star, blue}, {T::ColorChanger, blue}}, {}},
        {{{T::Teleport, red}, {T::Teleport, red}, {T::Teleport, red}}, {"Teleport has no pair"}},
        {{{T::Teleport, red}, {T::Teleport, blue}},
         {"Can't find a pair for teleport. Was finded only 0 teleports pairs  "}},
        {{{T::Teleport, red}, {T::Teleport, blue}, {T::Teleport, blue}, {T::Teleport, red}}, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(CheckLevelObjects(cases[i].objects), cases[i].messages) << "case " << i;
}

TEST(AllStarsCovered, NeedsAStarAndEveryStarCovered) {
    EXPECT_FALSE(AllStarsCovered(0, 0)) << "a level without stars is never solved";
    EXPECT_FALSE(AllStarsCovered(1, 0));
    EXPECT_FALSE(AllStarsCovered(1, 2));
    EXPECT_TRUE(AllStarsCovered(2, 2));
    // More covered than there are stars still passes, so the rule is "at least", not "equal".
    EXPECT_TRUE(AllStarsCovered(3, 2));
}

}  // namespace
}  // namespace slidebox_rules_test
