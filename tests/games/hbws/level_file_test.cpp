// The level file: what it refuses and why, what it reads back, and a broken
// file in the scene: logged, no block, nothing to play.
#include "games/hbws/level_file.h"
#include "tests/games/hbws/support/hbws_stage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace hbws_level_file_test {

using hbws::BlockSize;
using hbws::CubePos;
using nlohmann::json;

// A sound 3 × 2 × 3 level as JSON, for the cases to break.
json SoundLevel() { return json::parse(hbws_test::LevelText({3, 2, 3}, {{1, 0, 1}}, {"1_0_1"})); }

// One way to break the sound level, with the text its refusal has to contain. Each case gets a
// fresh SoundLevel(), so breakIt may change the JSON freely without touching the other cases.
struct BrokenCase {
    // Becomes the gtest case name, so it must be unique and hold nothing but letters, digits and
    // underscores.
    const char* what;
    std::function<void(json&)> breakIt;
    // A fragment of the message, so the wording around it may change without failing the case.
    const char* errorMentions;
};

class HbwsBrokenLevelTest : public ::testing::TestWithParam<BrokenCase> {};

// The broken JSON is dumped to text and parsed again, so the fault reaches ParseLevel the way a
// file's text would. A level refused for a different reason fails too, because the message is
// checked as well.
TEST_P(HbwsBrokenLevelTest, IsRefusedSayingWhatIsWrong) {
    const BrokenCase& c = GetParam();
    json level = SoundLevel();
    c.breakIt(level);
    std::string error;
    EXPECT_FALSE(hbws::ParseLevel(level.dump(), error));
    EXPECT_NE(error.find(c.errorMentions), std::string::npos) << error;
}

// The first index into layers is y: MissingCube takes entry 2 out of layers[1][2], which is cube
// 2_1_2.
INSTANTIATE_TEST_SUITE_P(
    Faults, HbwsBrokenLevelTest,
    ::testing::Values(BrokenCase{"MissingCube", [](json& l) { l["layers"][1][2].erase(2); }, "2_1_2 is missing"},
                      BrokenCase{"DoubledCube",
                                 [](json& l) {
                                     // The neighbour of 0_0_0 takes its name, which also leaves
                                     // the neighbour's own place unnamed; the message must report
                                     // the double.
                                     l["layers"][0][0][1]["cube"] = {0, 0, 0};
                                 },
                                 "0_0_0 appears twice"},
                      BrokenCase{"CubeInAnotherLayer",
                                 [](json& l) {
                                     // y = 1 is inside a block of two layers, but this entry sits
                                     // in layer 0, so a range check alone would accept it.
                                     l["layers"][0][0][0]["cube"] = {0, 1, 0};
                                 },
                                 "not its own"},
                      BrokenCase{"CubeOutsideTheBlock",
                                 [](json& l) {
                                     l["layers"][0][0][0]["cube"] = {3, 0, 0};
                                 },
                                 "inside the block"},
                      BrokenCase{"XUnlikeZ",
                                 [](json& l) {
                                     l["mapSize"] = {3, 2, 4};
                                 },
                                 "square"},
                      BrokenCase{"MoreLayersThanButtons",
                                 [](json& l) {
                                     // Seven layers also disagree with the two in the file; the
                                     // button limit is what the message must name.
                                     l["mapSize"] = {3, 7, 3};
                                 },
                                 "layer buttons"},
                      BrokenCase{"LayerCountUnlikeTheSize",
                                 [](json& l) {
                                     // 3 × 3 × 3 is a playable size, so just the count is wrong:
                                     // three layers announced, two given.
                                     l["mapSize"] = {3, 3, 3};
                                 },
                                 "3 layers"},
                      BrokenCase{"StepOutsideTheBlock", [](json& l) { l["bzSave"] = {"1_2_1"}; }, "bzSave"},
                      BrokenCase{"StepNamingNoCell", [](json& l) { l["bzSave"] = {"1-0-1"}; }, "bzSave"},
                      BrokenCase{"StepNotAText",
                                 [](json& l) {
                                     l["bzSave"] = {json::array({1, 0, 1})};
                                 },
                                 "bzSave"},
                      BrokenCase{"FarOffPosition",
                                 [](json& l) {
                                     l["position"] = {0, 1e9, 0};
                                 },
                                 "position"},
                      BrokenCase{"NoColour", [](json& l) { l["layers"][0][1][1].erase("black"); }, "black"},
                      BrokenCase{"NegativeScale", [](json& l) { l["scale"] = -1; }, "scale"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(HbwsLevelFileTest, NotJsonIsRefused) {
    std::string error;
    EXPECT_FALSE(hbws::ParseLevel("{\"mapSize\": [3, 2", error));
    EXPECT_EQ(error, "the level is not valid JSON");
    // Valid JSON this time, but an array where a level is an object.
    EXPECT_FALSE(hbws::ParseLevel("[]", error));
}

TEST(HbwsLevelFileTest, ALevelWritesAndReadsBackTheSame) {
    std::string error;
    const auto level = hbws::ParseLevel(hbws_test::LevelText({4, 3, 4}, {{0, 0, 0}, {3, 2, 1}}, {"3_2_1", "0_0_0"}), error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->mapSize, (BlockSize{4, 3, 4}));
    EXPECT_EQ(level->blackCubes(), (std::vector<CubePos>{{0, 0, 0}, {3, 2, 1}}));
    // The steps keep the file's order, here the reverse of the black cubes above, so sorting them
    // on reading would fail.
    EXPECT_EQ(level->steps(), (std::vector<CubePos>{{3, 2, 1}, {0, 0, 0}}));
    const auto again = hbws::ParseLevel(hbws::WriteLevel(*level), error);
    ASSERT_TRUE(again) << error;
    // Comparing the written texts covers whatever WriteLevel puts out, not just the fields checked
    // above.
    EXPECT_EQ(hbws::WriteLevel(*again), hbws::WriteLevel(*level));
}

// In the scene a broken level file is logged; no block comes alive, the
// panel and maps stay empty, the clock does not run and taps have nothing
// to flip.
TEST(HbwsLevelFileTest, ABrokenLevelIsLoggedAndLeavesTheBlockEmpty) {
    hbws_test::StageSetup setup;
    // Sound apart from the empty layers: mapSize asks for two, which is the number the log line
    // below must give.
    setup.levels[1] = "{\"position\": [0, 0, 0], \"scale\": 1, \"mapSize\": [3, 2, 3], \"layers\": []}";
    hbws_test::HbwsStage stage(setup);
    auto& app = stage.app();
    EXPECT_EQ(stage.game().NowLevel, 1);
    EXPECT_FALSE(stage.game().map);
    EXPECT_TRUE(stage.game().cubeItems.empty());
    EXPECT_FALSE(app.world().find(hbws_test::kPanel));
    EXPECT_EQ(stage.buttonOf(0), -1) << "no layer button shows";
    // A block without cubes must not count as solved, or the pass sequence could start on a level
    // that never loaded.
    EXPECT_FALSE(stage.game().isOver());
    // Long enough for a running clock to have stored a second or more.
    app.wait(2);
    EXPECT_EQ(stage.storedTime(), 0) << "nothing to time";

    std::ifstream log(app.dataDir() / "puzzles.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("Gamehbws/CubeMap1 is not a valid level: \"layers\" must be an array of 2 layers"),
              std::string::npos);

    // The next level is sound and plays.
    stage.load(2);
    EXPECT_TRUE(stage.game().map);
    EXPECT_EQ(stage.viewsDisagree(), "");
}

}  // namespace hbws_level_file_test
