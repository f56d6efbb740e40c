// The stage editor with an authoring root: a fresh grid, picking and
// setting cells, Delete (not while typing), saving under the authoring root
// in the stage format, and try (only after a save that worked).
#include "games/szlx/edit_control.h"
#include "games/szlx/stage_file.h"
#include "tests/games/szlx/support/szlx_stage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace szlx_editor_test {

using szlx::EditControl;
using szlx_test::SzlxStage;

const std::string kEditor = "Canvas/EditorPanel/";

// Reads a file back through the game's own parser, so a saved stage is also proved playable in
// format. A file that is missing or malformed records a failure with the parser's message and
// gives an empty result, which callers must assert on before using it.
std::optional<szlx::Stage> ReadStage(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto stage = szlx::ParseStage(text.str(), error);
    EXPECT_TRUE(stage) << file << ": " << error;
    return stage;
}

class SzlxEditorTest : public ::testing::Test {
protected:
    // Called while the stage member is being initialised, so it may use only members declared
    // before that one.
    szlx_test::StageSetup withAuthoring() {
        szlx_test::StageSetup setup;
        setup.authoring = authoring.path();
        return setup;
    }
    EditControl& editor() { return *EditControl::Instance; }
    // The same folders and file name as the shipped stages, but under the temporary authoring
    // root, so saving never touches the resources.
    std::filesystem::path saved(int stage) {
        return authoring.path() / "SZLX" / "Stage" / ("Stage" + std::to_string(stage) + ".txt");
    }
    // Opens the editor on the current level and makes an x × y grid.
    void create(const std::string& x, const std::string& y) {
        ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/TitleBar/EditBtn"));
        ASSERT_TRUE(stage.app().active("Canvas/EditorPanel"));
        editor().XcountInput->setText(x);
        editor().YcountInput->setText(y);
        ASSERT_TRUE(stage.app().tap(kEditor + "CreateBtn"));
        stage.app().frames(1);
    }
    std::string cellText(int index) { return stage.app().text(kEditor + "MapPanel/Item" + std::to_string(index) + "/Text"); }

    // Must stay above the stage: members are initialised in the order they are declared, and the
    // stage's setup needs this path. It is also destroyed last, after the program that writes into
    // it.
    testing_support::TempDir authoring;
    SzlxStage stage{withAuthoring()};
};

// Cell values start as their index, so a 3 × 2 grid holds 0 to 5 row by row. The value 0 is a
// start cell: it is shown as a word on the grid but written as a plain 0.
TEST_F(SzlxEditorTest, AFreshGridNumbersItsCellsInReadingOrderAndSavesThem) {
    ASSERT_NO_FATAL_FAILURE(create("3", "2"));
    EXPECT_EQ(stage.app().text(kEditor + "Title"), "编辑第1关");
    EXPECT_EQ(cellText(0), "开始");
    EXPECT_EQ(cellText(5), "5");
    ASSERT_TRUE(stage.app().tap(kEditor + "SaveBtn"));
    const auto file = ReadStage(saved(1));
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, (szlx::Stage{3, 2, {0, 1, 2, 3, 4, 5}}));
    EXPECT_EQ(stage.app().text(kEditor + "Status"), "已保存 SZLX/Stage/Stage1.txt");
}

// A deleted cell is written as -1 and not left out, since a value's place in the list is its
// position. Without the -1 at index 2, the 3 after it would move into the wrong cell.
TEST_F(SzlxEditorTest, ACellIsSetToZeroOrDeletedAndSavedAsAHole) {
    ASSERT_NO_FATAL_FAILURE(create("3", "2"));
    ASSERT_TRUE(stage.app().tap(kEditor + "MapPanel/Item4"));
    ASSERT_TRUE(stage.app().active(kEditor + "GridsetPanel"));
    EXPECT_EQ(editor().GridInput->text(), "4");
    // Tapping a cell both remembers it as the choice and fills the entry with its value; the set
    // button then acts on that choice.
    EXPECT_EQ(editor().ChoseItem.get(), editor().CellAt(4));
    editor().GridInput->setText("0");
    ASSERT_TRUE(stage.app().tap(kEditor + "GridsetPanel/SetBtn"));
    EXPECT_EQ(cellText(4), "开始");
    EXPECT_FALSE(stage.app().active(kEditor + "GridsetPanel"));

    ASSERT_TRUE(stage.app().tap(kEditor + "MapPanel/Item2"));
    stage.pressKey("Delete");
    EXPECT_EQ(stage.app().world().find(kEditor + "MapPanel/Item2"), nullptr);
    ASSERT_TRUE(stage.app().tap(kEditor + "SaveBtn"));
    const auto file = ReadStage(saved(1));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->values, (std::vector<int>{0, 1, -1, 3, 0, 5}));
}

// The tap lands on the button and on cell 4 at once. If the cell beneath also took it, the choice
// would move to cell 4 before the button acted, and the 7 would end up there.
TEST_F(SzlxEditorTest, APressOnAControlLyingOverACellLeavesTheChoiceAlone) {
    ASSERT_NO_FATAL_FAILURE(create("3", "2"));
    ASSERT_TRUE(stage.app().tap(kEditor + "MapPanel/Item0"));
    editor().GridInput->setText("7");
    // The set button laid over cell 4, as a control over a large grid would be.
    engine::GameObject* set = stage.app().world().find(kEditor + "GridsetPanel/SetBtn");
    set->setPosition(editor().CellAt(4)->gameObject().position());
    ASSERT_TRUE(stage.app().tap(kEditor + "GridsetPanel/SetBtn"));
    EXPECT_EQ(editor().CellAt(0)->ItemValue, 7) << "the button set the cell chosen before";
    EXPECT_EQ(editor().CellAt(4)->ItemValue, 4);
}

// With the focus in the entry, Delete belongs to the text. The cell must survive and stay chosen,
// so that typing can go on.
TEST_F(SzlxEditorTest, DeleteWhileTypingKeepsTheCell) {
    ASSERT_NO_FATAL_FAILURE(create("2", "2"));
    ASSERT_TRUE(stage.app().tap(kEditor + "MapPanel/Item3"));
    ASSERT_TRUE(stage.app().tap(kEditor + "GridsetPanel/GridInput"));  // the entry takes the focus
    stage.pressKey("Delete");
    EXPECT_NE(editor().CellAt(3), nullptr);
    EXPECT_EQ(editor().ChoseItem.get(), editor().CellAt(3));
}

// The editor opens with the current level already loaded, here four cells wide. The stages are
// compared after parsing, so differences in mere spacing would not count.
TEST_F(SzlxEditorTest, ALoadedStageSavedUnchangedWritesTheSameGrid) {
    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/TitleBar/EditBtn"));
    EXPECT_EQ(editor().ItemXcount, 4);
    ASSERT_TRUE(stage.app().tap(kEditor + "SaveBtn"));
    const auto mine = ReadStage(saved(1));
    const auto shipped = ReadStage(std::filesystem::path(PUZZLES_RESOURCE_DIR) / "SZLX" / "Stage" / "Stage1.txt");
    ASSERT_TRUE(mine && shipped);
    EXPECT_EQ(*mine, *shipped);
}

// Try saves first and plays only if that worked. The empty grid fails to save, so the editor stays
// open on level 61 while the game remains on level 1. Once a 2 × 1 grid exists, Try alone is
// enough to write the file and play it, with no press on the save button.
TEST_F(SzlxEditorTest, TryAfterAFailedSavePlaysNothingAndAfterASaveItPlays) {
    // Level 61 has no file: an empty grid, which is not saved.
    ASSERT_TRUE(stage.app().tap("Canvas/StagePanel/Controls/ChoseBtn"));
    ASSERT_TRUE(stage.app().tap("Canvas/ChosePanel/EditBtn"));
    EXPECT_EQ(editor().EditStage, 61);
    EXPECT_EQ(editor().ItemXcount, 0);
    ASSERT_TRUE(stage.app().tap(kEditor + "TryBtn"));
    EXPECT_TRUE(stage.app().active("Canvas/EditorPanel")) << "nothing plays";
    EXPECT_EQ(stage.game().NowLevel, 1);
    EXPECT_FALSE(std::filesystem::exists(saved(61)));
    EXPECT_NE(stage.app().text(kEditor + "Status").find("没有可保存的格子"), std::string::npos);

    editor().XcountInput->setText("2");
    editor().YcountInput->setText("1");
    ASSERT_TRUE(stage.app().tap(kEditor + "CreateBtn"));
    ASSERT_TRUE(stage.app().tap(kEditor + "TryBtn"));
    EXPECT_TRUE(std::filesystem::exists(saved(61)));
    EXPECT_TRUE(stage.app().active("Canvas/StagePanel"));
    EXPECT_EQ(stage.game().NowLevel, 61);
    EXPECT_EQ(stage.creater().ItemCount(), 2) << "the saved file plays (read before the shipped ones)";
}

// Both counts are cut to 16, which makes 256 cells with 255 as the last index. A count of 0 is
// refused rather than raised to 1, and the existing grid stays.
TEST_F(SzlxEditorTest, AGridIsAtMost16By16) {
    ASSERT_NO_FATAL_FAILURE(create("40", "20"));
    EXPECT_EQ(editor().ItemXcount, 16);
    EXPECT_EQ(editor().ItemYcount, 16);
    EXPECT_EQ(cellText(255), "255");
    editor().XcountInput->setText("0");
    ASSERT_TRUE(stage.app().tap(kEditor + "CreateBtn"));
    EXPECT_EQ(editor().ItemXcount, 16) << "a size of 0 changes nothing";
}

}  // namespace szlx_editor_test
