// The stage editor, reachable only with an authoring root: create, choose,
// set, keys D and A, try, and save under a number typed as digits only.
#include "engine/ui/input_field.h"
#include "games/yxmp/data_handler.h"
#include "games/yxmp/edit_control.h"
#include "games/yxmp/edit_item.h"
#include "games/yxmp/stage_file.h"
#include "tests/games/yxmp/support/yxmp_stage.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace yxmp_editor_test {

namespace fs = std::filesystem;
using yxmp_test::StageSetup;
using yxmp_test::YxmpStage;

// Ends in a slash so that the name of a control can be appended directly.
const std::string kEditor = "Canvas/EditorPanel/";

// Each test gets its own authoring directory and its own running stage with the editor already
// open. The helpers work the editor's controls by path, while editor() and grids() look at the
// state behind them.
class YxmpEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        StageSetup setup;
        // The authoring root has to be in the setup before the stage is built, because the edit
        // button tapped below is active only with such a root.
        setup.authoring = root.path();
        stage = std::make_unique<YxmpStage>(setup);
        ASSERT_TRUE(app().tap("Canvas/StagePanel/Controls/EditBtn"));
        ASSERT_TRUE(app().active("Canvas/EditorPanel"));
    }
    testing_support::TestApp& app() { return stage->app(); }
    yxmp::EditControl& editor() { return *yxmp::EditControl::Instance; }
    // Puts the text into the field directly, without a tap or key presses, so it does not give the
    // field the focus. The named input must exist in the editor panel.
    void type(const std::string& input, const std::string& text) {
        app().world().find(kEditor + input)->getComponent<engine::InputField>()->setText(text);
    }
    std::string typed(const std::string& input) {
        return app().world().find(kEditor + input)->getComponent<engine::InputField>()->text();
    }
    void create(const std::string& x, const std::string& y) {
        type("XcountInput", x);
        type("YcountInput", y);
        ASSERT_TRUE(app().tap(kEditor + "CreateBtn"));
    }
    // Null when the board has no such cell, which the tests use to find where a board ends;
    // holders of a valid index may use the result directly.
    yxmp::EditItem* cell(int k) {
        engine::GameObject* o = app().world().find(kEditor + "MapPanel/MapItem" + std::to_string(k));
        return o ? o->getComponent<yxmp::EditItem>() : nullptr;
    }
    // The tap comes first because it chooses the cell that SetBtn writes to. k counts row by row,
    // m is the target number and o the piece number.
    void set(int k, const std::string& m, const std::string& o) {
        ASSERT_TRUE(app().tap(kEditor + "MapPanel/MapItem" + std::to_string(k)));
        type("MgridInput", m);
        type("OgridInput", o);
        ASSERT_TRUE(app().tap(kEditor + "SetBtn"));
    }
    // The key is acted on while a frame runs, so one frame is needed before the result can be
    // read.
    void key(const std::string& name) {
        app().pressKey(name);
        app().frames(1);
    }
    // Lists regular files by their path relative to the root. Directory iteration has no fixed
    // order, so the list is sorted to compare equal on every run.
    std::vector<std::string> filesUnderRoot() {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root.path()))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root.path()).string());
        std::sort(files.begin(), files.end());
        return files;
    }
    // Fetched anew at each call, so a test sees the current grids even after a create or a load.
    yxmp::StageData& grids() { return *yxmp::DataHandler::Instance->data; }

    // Declared before the stage and therefore destroyed after it: the directory is still there
    // while the program shuts down.
    testing_support::TempDir root;
    std::unique_ptr<YxmpStage> stage;
};

TEST_F(YxmpEditorTest, A5x3StageSavedAs99ReadsBackFromTheWrittenFile) {
    ASSERT_NO_FATAL_FAILURE(create("5", "3"));
    EXPECT_EQ(editor().ItemXcount, 5);
    EXPECT_EQ(editor().ItemYcount, 3);
    // 5 × 3 cells are numbered 0 to 14, so 14 must exist and 15 must not.
    ASSERT_NE(cell(14), nullptr);
    EXPECT_EQ(cell(15), nullptr);
    ASSERT_NO_FATAL_FAILURE(set(2 * 5 + 4, "2", "0"));  // [4, 2]: target 2
    ASSERT_NO_FATAL_FAILURE(set(0, "0", "2"));          // [0, 0]: piece 2 on a plain cell
    // With no target on the cell, the number and the colour shown are those of the piece.
    EXPECT_EQ(cell(0)->text->text, "2");
    EXPECT_EQ(cell(0)->image->color(), cell(0)->ocolor);
    type("IndexInput", "99");
    ASSERT_TRUE(app().tap(kEditor + "SaveBtn"));
    EXPECT_EQ(app().text(kEditor + "Status"), "已保存 YXMP/Config/Stage99.txt");

    std::ifstream in(root.path() / "YXMP/Config/Stage99.txt");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const auto file = nlohmann::json::parse(text.str());
    // In the file "row" holds the number of columns and "col" the number of rows, so 5 × 3 is
    // written as row 5, col 3.
    EXPECT_EQ(file["row"], 5);
    EXPECT_EQ(file["col"], 3);
    ASSERT_EQ(file["maps"].size(), 15u);
    // The file lists cells column by column, x × 3 + y: {4, 2} is 4 × 3 + 2 = 14. As the last cell
    // it has the same index when counted row by row.
    EXPECT_EQ(file["maps"][14], 2);
    EXPECT_EQ(file["nums"][0], 2);
    for (std::size_t k = 1; k < 15; ++k) EXPECT_EQ(file["nums"][k], 0) << k;

    // The saved stage is what stage 99 now loads: the authoring root is read
    // first.
    yxmp::DataHandler::Instance->LoadStage(99);
    EXPECT_EQ(grids().X(), 5);
    EXPECT_EQ(grids().maps.at(4, 2), 2);
    EXPECT_EQ(grids().nums.at(0, 0), 2);
}

TEST_F(YxmpEditorTest, NegativeValuesAreRefusedAndKeyDMakesATransparentHoleOutsideTheEntries) {
    ASSERT_NO_FATAL_FAILURE(create("3", "3"));
    ASSERT_NO_FATAL_FAILURE(set(4, "1", "0"));
    ASSERT_NO_FATAL_FAILURE(set(4, "-1", "0"));
    EXPECT_EQ(grids().maps.at(1, 1), 1) << "a negative value changes nothing";
    // One negative entry refuses the pair: here the target is valid and the piece is not, and nums
    // keeps its 0.
    ASSERT_NO_FATAL_FAILURE(set(4, "1", "-2"));
    EXPECT_EQ(grids().nums.at(1, 1), 0);

    // While an entry has the focus, D is typed text, not the shortcut.
    ASSERT_TRUE(app().tap(kEditor + "MgridInput"));
    key("D");
    EXPECT_EQ(grids().maps.at(1, 1), 1);

    // Tapping the cell takes the focus from the entry and chooses the cell again, so the same key
    // now works as the shortcut.
    ASSERT_TRUE(app().tap(kEditor + "MapPanel/MapItem4"));
    key("D");
    // A hole is −1 in both grids, a value the entries themselves refuse.
    EXPECT_EQ(grids().maps.at(1, 1), -1);
    EXPECT_EQ(grids().nums.at(1, 1), -1);
    EXPECT_EQ(typed("MgridInput"), "-1");
    EXPECT_EQ(cell(4)->image->color().a, 0.0f) << "a hole is drawn transparent";
    EXPECT_EQ(cell(4)->text->text, "");
    // A is the way back from a hole: the cell becomes plain, with 0 in the grid and in the entry.
    key("A");
    EXPECT_EQ(grids().maps.at(1, 1), 0);
    EXPECT_EQ(typed("MgridInput"), "0");
    EXPECT_EQ(cell(4)->image->color(), cell(4)->ncolor);
}

TEST_F(YxmpEditorTest, CreateTakesSizesFrom1To16Only) {
    ASSERT_NO_FATAL_FAILURE(create("4", "2"));
    // Zero, a letter, 17, a negative number and an empty entry; the other size is valid each time,
    // so a single bad one must refuse both.
    for (auto [x, y] : {std::pair{"0", "3"}, {"3", "x"}, {"17", "2"}, {"2", "-1"}, {"", "3"}}) {
        SCOPED_TRACE(std::string(x) + " × " + y);
        ASSERT_NO_FATAL_FAILURE(create(x, y));
        EXPECT_EQ(grids().X(), 4) << "nothing changes";
        EXPECT_EQ(editor().ItemXcount, 4);
    }
    type("IndexInput", "5");
    ASSERT_NO_FATAL_FAILURE(create("16", "16"));
    EXPECT_EQ(grids().X(), 16);
    EXPECT_EQ(typed("IndexInput"), "5") << "the stage number typed stays";
    EXPECT_LT(editor().MapPanel->localScale().x, 1.0f) << "a large board is scaled to fit";
}

TEST_F(YxmpEditorTest, TryPlaysTheGridsInMemoryAndItsPassIsRecorded) {
    ASSERT_NO_FATAL_FAILURE(create("2", "1"));
    ASSERT_NO_FATAL_FAILURE(set(0, "1", "0"));
    // Target 1 in cell 0 and piece 1 in cell 1: one swipe to the left passes the stage. It is
    // tried without being saved.
    ASSERT_NO_FATAL_FAILURE(set(1, "0", "1"));
    type("IndexInput", "7");
    ASSERT_TRUE(app().tap(kEditor + "TryBtn"));
    EXPECT_TRUE(app().active("Canvas/StagePanel"));
    EXPECT_EQ(app().text("Canvas/StagePanel/TitleBar/Title"), "第7关");
    stage->swipe({1, 0}, yxmp::Direction::Left);
    ASSERT_TRUE(stage->passShown());
    EXPECT_EQ(stage->stored("YXMPlevels"), R"({"7":"0"})");
    // The pass counts for the number typed, 7, so the stage to open next is 8.
    EXPECT_EQ(stage->storedInt("YXMPplay"), 8);
}

// Only digits, 1 to 9999; the file is named from the number; nothing is
// written outside the authoring root.
TEST_F(YxmpEditorTest, TheStageNumberIsDigitsOnly) {
    ASSERT_NO_FATAL_FAILURE(create("2", "1"));
    ASSERT_NO_FATAL_FAILURE(set(0, "1", "0"));
    ASSERT_NO_FATAL_FAILURE(set(1, "0", "1"));
    const struct {
        const char* typed;
        bool saved;
    } cases[] = {{"12", true},    {"007", true}, {"0", false}, {"-3", false},
                 {"../3", false}, {"3 ", false}, {"", false},  {"10000", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        type("IndexInput", c.typed);
        // Called directly because the tap does not hand back whether the save was done.
        EXPECT_EQ(editor().OnSaveClick(), c.saved);
        if (!c.saved) {
            EXPECT_NE(app().text(kEditor + "Status").find("数字"), std::string::npos);
        }
        const int before = stage->game().NowLevel;
        ASSERT_TRUE(app().tap(kEditor + "TryBtn"));
        if (c.saved) {
            EXPECT_TRUE(app().active("Canvas/StagePanel"));
            // A successful try leaves the editor, so it is opened again for the next case to type
            // into.
            ASSERT_TRUE(app().tap("Canvas/StagePanel/Controls/EditBtn"));
        } else {
            EXPECT_TRUE(app().active("Canvas/EditorPanel")) << "no try";
            EXPECT_EQ(stage->game().NowLevel, before);
        }
    }
    // "007" is saved as Stage7, without the zeros, and the refused texts left no file. Stage12
    // sorts before Stage7 because the paths are compared as text.
    EXPECT_EQ(filesUnderRoot(), (std::vector<std::string>{"YXMP/Config/Stage12.txt", "YXMP/Config/Stage7.txt"}));
}

TEST(YxmpEditorAccessTest, WithoutAnAuthoringRootThereIsNoEditor) {
    YxmpStage stage;
    EXPECT_FALSE(stage.app().active("Canvas/StagePanel/Controls/EditBtn"));
    // Hiding the button is not the only bar: the handler behind it, called directly, must not open
    // the editor either.
    stage.game().EditHandle();
    EXPECT_FALSE(stage.app().active("Canvas/EditorPanel"));
    EXPECT_TRUE(stage.app().active("Canvas/StagePanel"));
}

}  // namespace yxmp_editor_test
