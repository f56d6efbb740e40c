// The level file: what a valid file holds, what a broken one is refused for.
#include "games/hbdd/level_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace hbdd_level_file_test {

using nlohmann::json;

// Builds the smallest useful level, 2 × 2, which the tests below parse as it is or after spoiling
// one part. A cell is {column, row}, so rows[1][0] holds cell {0, 1}, and black falls on the
// diagonal: (0, 0) and (1, 1).
json ValidLevel() {
    json rows = json::array();
    for (int r = 0; r < 2; ++r) {
        json row = json::array();
        for (int c = 0; c < 2; ++c)
            row.push_back({{"cell", {c, r}}, {"position", {128 * c, 128 * r}}, {"black", c == r}});
        rows.push_back(row);
    }
    // json::array keeps the solution a list of pairs; bare braces around a single pair can be read
    // as the pair itself.
    return {{"position", {-64, -64}}, {"scale", 0.5}, {"rows", rows}, {"solution", json::array({{0, 0}})}};
}

TEST(HbddLevelFileTest, WriteAndParseKeepEverything) {
    std::string error;
    const auto level = hbdd::ParseLevel(ValidLevel().dump(), error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->size(), 2);
    EXPECT_TRUE(level->blackAt({1, 1}));
    EXPECT_FALSE(level->blackAt({1, 0}));
    const auto again = hbdd::ParseLevel(hbdd::WriteLevel(*level), error);
    ASSERT_TRUE(again) << error;
    // Equal texts alone would miss a field the writer drops both times, so the checks below look
    // at the reparsed values too.
    EXPECT_EQ(hbdd::WriteLevel(*again), hbdd::WriteLevel(*level));
    EXPECT_EQ(again->solution, (std::vector<hbdd::CellPos>{{0, 0}}));
    EXPECT_FLOAT_EQ(again->scale, 0.5f);
    EXPECT_FLOAT_EQ(again->rows[1][1].px, 128);
}

struct Broken {
    const char* what;
    std::function<void(json&)> spoil;  // empty: the text is not JSON at all
    const char* says;                  // a part of the error message
};

TEST(HbddLevelFileTest, ABrokenLevelIsRefusedWithAReason) {
    // Coordinates run from 0 to 1 here, so a 2 is just off the board. The duplicate case renames
    // cell {1, 1} to {0, 1}, which its left neighbour already holds.
    const Broken cases[] = {
        {"not JSON", {}, "not valid JSON"},
        {"no rows", [](json& j) { j.erase("rows"); }, "rows"},
        {"no cells", [](json& j) { j["rows"] = json::array(); }, "rows"},
        {"short row", [](json& j) { j["rows"][1].erase(1); }, "row 1"},
        {"duplicate cell", [](json& j) { j["rows"][1][1]["cell"] = {0, 1}; }, "twice"},
        {"cell off the board", [](json& j) { j["rows"][0][0]["cell"] = {2, 0}; }, "inside the board"},
        {"colour not a bool", [](json& j) { j["rows"][0][0]["black"] = 1; }, "black"},
        {"scale zero", [](json& j) { j["scale"] = 0; }, "scale"},
        {"position text", [](json& j) { j["position"] = "0,0"; }, "position"},
        {"step off the board", [](json& j) { j["solution"] = json::array({{0, 2}}); }, "solution"},
        {"step not whole", [](json& j) { j["solution"] = json::array({{0.5, 1}}); }, "solution"},
        {"too large", [](json& j) { j["rows"] = json::array(); for (int i = 0; i < 13; ++i) j["rows"].push_back(json::array()); }, "rows"},
    };
    for (const Broken& c : cases) {
        // A fresh copy for each case, so the damage never adds up.
        json j = ValidLevel();
        std::string text = "{\"rows\": [";
        // Calling an empty std::function throws; that case keeps the cut-off text instead.
        if (c.spoil) {
            c.spoil(j);
            text = j.dump();
        }
        // Declared inside the loop so that an earlier case's message cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(hbdd::ParseLevel(text, error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

// A missing solution is accepted and gives an empty list, while a malformed one is refused above.
TEST(HbddLevelFileTest, AStoredLevelWithoutSolutionHasNoHintSteps) {
    json j = ValidLevel();
    j.erase("solution");
    std::string error;
    const auto level = hbdd::ParseLevel(j.dump(), error);
    ASSERT_TRUE(level) << error;
    EXPECT_TRUE(level->solution.empty());
}

}  // namespace hbdd_level_file_test
