// Loading a stage through the real scene: numbers as JSON numbers or texts,
// holes, the start colours, the fallback grid for a missing stage and for
// every kind of broken file (logged), a grid scaled down to fit the map,
// and the cells found under the pointer in a letterboxed window.
#include "games/szlx/item_panel.h"
#include "games/szlx/szlx_art.h"
#include "tests/games/szlx/support/szlx_stage.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace szlx_loading_test {

using szlx::Line;
using szlx_test::StageSetup;
using szlx_test::StageText;
using szlx_test::SzlxStage;

constexpr engine::Color kWhite{1, 1, 1, 1};

std::vector<int> Values(SzlxStage& stage) {
    std::vector<int> out;
    for (const auto& item : stage.creater().ItemList) out.push_back(item->ItemValue);
    return out;
}

std::vector<int> Indices(SzlxStage& stage) {
    std::vector<int> out;
    for (const auto& item : stage.creater().ItemList) out.push_back(item->ItemIndex);
    return out;
}

// The fallback grid: 4..9 columns, 5..15 rows, the start at index 0, every
// other cell its row + 1.
void ExpectFallback(SzlxStage& stage) {
    const auto& c = stage.creater();
    EXPECT_GE(c.ItemXcount, 4);
    EXPECT_LT(c.ItemXcount, 10);
    EXPECT_GE(c.ItemYcount, 5);
    EXPECT_LT(c.ItemYcount, 16);
    ASSERT_EQ(c.ItemCount(), c.ItemXcount * c.ItemYcount);
    for (const auto& item : c.ItemList) {
        const int i = item->ItemIndex;
        EXPECT_EQ(item->ItemValue, i == 0 ? 0 : i / c.ItemXcount + 1) << "cell " << i;
    }
}

TEST(SzlxLoadingTest, NumbersAndTextsParseAndHolesLeaveNoCell) {
    StageSetup setup;
    setup.stages[7] = R"({"xcount": "3", "ycount": 2, "value": ["0", 4, "-1", 2, " 12", -1]})";
    SzlxStage stage(setup);
    stage.play(7);
    EXPECT_EQ(stage.creater().ItemXcount, 3);
    EXPECT_EQ(stage.creater().ItemYcount, 2);
    EXPECT_EQ(Indices(stage), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(Values(stage), (std::vector<int>{0, 4, 2, 12}));
    EXPECT_EQ(stage.app().world().find("Canvas/StagePanel/MapPanel/Item2"), nullptr);
    EXPECT_EQ(stage.app().text("Canvas/StagePanel/TitleBar/Title"), "第7关");
}

TEST(SzlxLoadingTest, StartCellsTakeTheStartColoursInRowMajorOrderAndExtraOnesAreWhite) {
    const int starts = static_cast<int>(szlx::StartColors().size()) + 2;
    StageSetup setup;
    setup.stages[7] = StageText(starts, 1, std::vector<int>(static_cast<std::size_t>(starts), 0));
    SzlxStage stage(setup);
    stage.play(7);
    for (int i = 0; i < starts; ++i)
        EXPECT_EQ(stage.cell(i)->InitColor,
                  i < static_cast<int>(szlx::StartColors().size()) ? szlx::StartColors()[static_cast<std::size_t>(i)]
                                                                   : kWhite)
            << "start " << i;
    // A second stage hands the colours out from the first again.
    stage.play(7);
    EXPECT_EQ(stage.cell(0)->InitColor, szlx::StartColors()[0]);
}

TEST(SzlxLoadingTest, AMissingStageGivesTheFallbackWithTheNextStartColour) {
    StageSetup setup;
    setup.missing = {7};
    setup.stages[8] = StageText(3, 1, {0, 0, 1});
    SzlxStage stage(setup);
    stage.play(8);  // two start colours handed out
    stage.play(7);
    ExpectFallback(stage);
    EXPECT_EQ(stage.cell(0)->InitColor, szlx::StartColors()[2]) << "the start index is not reset for the fallback";
}

TEST(SzlxLoadingTest, EachBrokenFileIsLoggedAndGivesTheFallback) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "{\"xcount\": 3,"},
        {"not an object", "[1, 2, 3]"},
        {"no xcount", R"({"ycount": 1, "value": [0]})"},
        {"no ycount", R"({"xcount": 1, "value": [0]})"},
        {"no value", R"({"xcount": 1, "ycount": 1})"},
        {"xcount 0", StageText(0, 1, {})},
        {"ycount 17", StageText(1, 17, std::vector<int>(17, 1))},
        {"value too short", StageText(3, 2, {0, 1, 2, 3, 4})},
        {"value too long", StageText(2, 1, {0, 1, 2})},
        {"an entry that is no number", R"({"xcount": 2, "ycount": 1, "value": [0, "x"]})"},
        {"a fraction", R"({"xcount": 2, "ycount": 1, "value": [0, 1.5]})"},
        {"beyond 32 bits", R"({"xcount": 2, "ycount": 1, "value": [0, 4294967296]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StageSetup setup;
        setup.stages[7] = c.text;
        SzlxStage stage(setup);
        testing_support::LogCapture log;
        stage.play(7);
        ExpectFallback(stage);
        EXPECT_TRUE(log.contains("SZLX/Stage/Stage7 is not a valid level")) << c.what;
    }
}

TEST(SzlxLoadingTest, AGridTooLargeForTheMapIsScaledToFitAndPlaysInALetterboxedWindow) {
    StageSetup setup;
    // 9 × 15: one start at the top left, the top row 1, the next 2, ...
    std::vector<int> values;
    for (int i = 0; i < 9 * 15; ++i) values.push_back(i == 0 ? 0 : i / 9 + 1);
    setup.stages[7] = StageText(9, 15, values);
    setup.width = 1000;  // wider than the portrait content: letterboxed
    setup.height = 900;
    SzlxStage stage(setup);
    stage.play(7);
    engine::GameObject* map = stage.app().world().find("Canvas/StagePanel/MapPanel");
    const float scale = map->localScale().x;
    EXPECT_FLOAT_EQ(scale, szlx::FitScale(9, 15, 100, 100, stage.creater().MapArea));
    EXPECT_LT(scale, 1);
    EXPECT_LE(15 * 100 * scale, stage.creater().MapArea.y + 0.01f);
    // The whole top row and down the last column, through the scaled cells.
    std::vector<int> path{0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 26};
    stage.drawLine(path);
    EXPECT_EQ(stage.lines(), (std::vector<Line>{path}));
}

}  // namespace szlx_loading_test
