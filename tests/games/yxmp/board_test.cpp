// The board through the real scene: swipes as a finger makes them, the piece
// colours, the pass test, the layout and the title; swipes in a letterboxed
// window and on a board scaled down to fit.
#include "games/yxmp/stage_control.h"
#include "tests/games/yxmp/support/yxmp_stage.h"

#include <gtest/gtest.h>

namespace yxmp_board_test {

using yxmp_test::Cell;
using yxmp_test::Direction;
using yxmp_test::Picture;
using yxmp_test::StageSetup;
using yxmp_test::StageText;
using yxmp_test::YxmpStage;

// Piece 2 starts on target 1 (red), piece 1 on a plain cell (blue), piece 3
// beside its own target, under target 2, in the corner.
const std::vector<std::string> kMoveMaps{"1#..", "...2", "..3."};
// Read cell by cell over kMoveMaps, x along a string and y down the list: the hole '#' is at {1,
// 0}, piece 2 at {0, 0}, piece 1 at {0, 1} and piece 3 at {3, 2}.
const std::vector<std::string> kMoveNums{"2...", "1...", "...3"};
constexpr int kMoveStage = 7;

// What a piece's colour says: Blue on a plain cell, Red on another number's target, Green on its
// own.
enum class Look { Blue, Red, Green };

// The expected colours come from the running stage control, not from literals, so a YxmpStage must
// be alive when this is called.
engine::Color ColourOf(Look look) {
    const auto& s = *yxmp::StageControl::Instance;
    return look == Look::Blue ? s.NormalColor : look == Look::Red ? s.ErrorColor : s.RightColor;
}

// A missing piece or image gives a default colour, so the caller's comparison gets a value and no
// null pointer is followed.
engine::Color PieceColour(YxmpStage& stage, Cell c) {
    yxmp::OprItem* piece = stage.pieceAt(c);
    return piece && piece->image ? piece->image->color() : engine::Color{};
}

struct MoveCase {
    const char* what;
    Cell from;
    Direction direction;
    Cell to;  // == from: the swipe changes nothing
    // The colour expected at `to` once the swipe is over, also when the piece stayed where it was.
    Look look;
};

TEST(YxmpBoardTest, ASwipeMovesOneCellOnlyOntoAFreeCellAndRecolours) {
    const MoveCase cases[] = {
        {"toward a hole", {0, 0}, Direction::Right, {0, 0}, Look::Red},
        {"toward another piece", {0, 0}, Direction::Down, {0, 0}, Look::Red},
        {"toward another piece, upward", {0, 1}, Direction::Up, {0, 1}, Look::Blue},
        {"off the left edge", {0, 1}, Direction::Left, {0, 1}, Look::Blue},
        {"off the top edge", {0, 0}, Direction::Up, {0, 0}, Look::Red},
        {"off the right edge", {3, 2}, Direction::Right, {3, 2}, Look::Blue},
        {"off the bottom edge", {3, 2}, Direction::Down, {3, 2}, Look::Blue},
        {"onto a plain cell", {0, 1}, Direction::Right, {1, 1}, Look::Blue},
        {"down onto a plain cell", {0, 1}, Direction::Down, {0, 2}, Look::Blue},
        {"onto another number's target", {3, 2}, Direction::Up, {3, 1}, Look::Red},
        {"onto its own target", {3, 2}, Direction::Left, {2, 2}, Look::Green},
    };
    StageSetup setup;
    setup.stages[kMoveStage] = StageText(kMoveMaps, kMoveNums);
    YxmpStage stage(setup);
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting the stage again for each case puts the pieces back, so no case depends on the
        // moves of the one before.
        stage.play(kMoveStage);
        const auto before = Picture(stage.data().oprs);
        const int value = stage.data().oprs.at(c.from.x, c.from.y);
        // The object is fetched before the swipe and examined after it, so the test also shows
        // that a move shifts the existing piece and does not put a new one in its place.
        yxmp::OprItem* piece = stage.pieceAt(c.from);
        ASSERT_NE(piece, nullptr);
        const engine::Vec3 start = piece->gameObject().localPosition();
        // A fatal assertion inside a helper only leaves that helper; this wrapper ends the test as
        // well, before results of a failed swipe are judged.
        ASSERT_NO_FATAL_FAILURE(stage.swipe(c.from, c.direction));

        EXPECT_EQ(piece->xindex, c.to.x);
        EXPECT_EQ(piece->yindex, c.to.y);
        EXPECT_EQ(stage.data().oprs.at(c.to.x, c.to.y), value);
        const engine::Vec3 now = piece->gameObject().localPosition();
        // One cell is 100 units. Piece 3 going from {3, 2} to {2, 2} shifts x by 100 × (2 − 3) =
        // −100; a refused swipe must give 0.
        EXPECT_FLOAT_EQ(now.x - start.x, 100.0f * static_cast<float>(c.to.x - c.from.x));
        // The sign is turned because y in the grid counts downward while the local position counts
        // upward: from {0, 1} to {0, 2} the piece goes to a y 100 lower.
        EXPECT_FLOAT_EQ(now.y - start.y, -100.0f * static_cast<float>(c.to.y - c.from.y)) << "rows grow downward";
        EXPECT_EQ(PieceColour(stage, c.to), ColourOf(c.look));
        if (c.to == c.from) {
            EXPECT_EQ(Picture(stage.data().oprs), before);
        } else {
            // A move must also clear the cell it left; otherwise the number would stand in oprs
            // twice.
            EXPECT_EQ(stage.data().oprs.at(c.from.x, c.from.y), 0);
        }
        // oprs holds the current places and nums the starting ones, so `from` still shows the
        // piece's number in nums even after it moved away.
        EXPECT_EQ(stage.data().nums.at(c.from.x, c.from.y), value) << "nums stays as the stage began";
        // No single swipe here can finish the stage: even with piece 3 on its target, pieces 1 and
        // 2 are still away from theirs.
        EXPECT_FALSE(stage.passShown());
    }
}

TEST(YxmpBoardTest, AReleaseAtThePressMovesNothing) {
    StageSetup setup;
    setup.stages[kMoveStage] = StageText(kMoveMaps, kMoveNums);
    YxmpStage stage(setup);
    stage.play(kMoveStage);
    const auto before = Picture(stage.data().oprs);
    ASSERT_NO_FATAL_FAILURE(stage.pressAndRelease({0, 1}));
    EXPECT_EQ(Picture(stage.data().oprs), before);
    EXPECT_NE(stage.pieceAt({0, 1}), nullptr);
}

// The board has no slide to wait for: swipes quicker than a frame all move,
// in order (none is dropped, as a swipe during an animation would be).
TEST(YxmpBoardTest, SwipesQuickerThanAFrameAllMoveInOrder) {
    StageSetup setup;
    setup.stages[kMoveStage] = StageText(kMoveMaps, kMoveNums);
    YxmpStage stage(setup);
    stage.play(kMoveStage);
    ASSERT_NO_FATAL_FAILURE(stage.swipesInOneFrame(
        {{{0, 1}, Direction::Right}, {{1, 1}, Direction::Right}, {{2, 1}, Direction::Down}}));
    EXPECT_EQ(Picture(stage.data().oprs), (std::vector<std::string>{"2...", "....", "..13"}));
}

// Targets 1 and 2 covered at the start, piece 5 has no target.
TEST(YxmpBoardTest, OnlyTheMoveThatCoversTheLastTargetPassesAndTheTimeLineShowsTheSeconds) {
    StageSetup setup;
    setup.stages[3] = StageText({"12..."}, {"12..5"});
    YxmpStage stage(setup);
    stage.play(3, 3.2f);
    EXPECT_FALSE(stage.passShown()) << "pieces on their targets at the start do not pass";
    // Piece 5 goes from column 4 to column 3 while targets 1 and 2 are covered. A check that only
    // asked whether all targets are covered after a move would wrongly pass here.
    ASSERT_NO_FATAL_FAILURE(stage.swipe({4, 0}, Direction::Left));
    EXPECT_FALSE(stage.passShown()) << "a spare piece moved onto a plain cell does not pass";
    // Piece 2 leaves its target for column 2, so that the swipe back further down is a move that
    // really covers the last open target.
    ASSERT_NO_FATAL_FAILURE(stage.swipe({1, 0}, Direction::Right));
    EXPECT_FALSE(stage.passShown());
    const int seconds = yxmp::StageControl::Instance->UseTime();
    ASSERT_NO_FATAL_FAILURE(stage.swipe({2, 0}, Direction::Left));
    ASSERT_TRUE(stage.passShown()) << "the covering move passes, the spare piece on a plain cell";
    EXPECT_TRUE(stage.app().active("Canvas/StagePanel")) << "the pass panel is over the stage";
    // The stage was started with 3.2, and both the number and the time line give whole seconds
    // with the fraction dropped.
    EXPECT_EQ(seconds, 3);
    EXPECT_EQ(stage.app().text("Canvas/PassPanel/Time/Text"), "用时：3秒");
}

TEST(YxmpBoardTest, FourColumnsSitAtMinus150ToPlus150AndTheTitleNamesTheStage) {
    StageSetup setup;
    setup.stages[7] = StageText({"1...", "....", "#..."}, {"....", "...1", "...."});
    YxmpStage stage(setup);
    stage.play(7);
    EXPECT_EQ(stage.app().text("Canvas/StagePanel/TitleBar/Title"), "第7关");
    // With a pitch of 100, four columns start at 100 × (1 − 4) / 2 = −150, and three rows start at
    // 100 × (3 − 1) / 2 = 100 and go down.
    const float columns[] = {-150, -50, 50, 150};
    const float rows[] = {100, 0, -100};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            // Cells are numbered row by row, y × 4 + x. The hole at {0, 2} keeps its number 8
            // unused, so the cell to its right is still MapItem9.
            const std::string path = "Canvas/StagePanel/MapPanel/MapItem" + std::to_string(y * 4 + x);
            engine::GameObject* cell = stage.app().world().find(path);
            if (x == 0 && y == 2) {
                EXPECT_EQ(cell, nullptr) << "a hole has no cell";
                continue;
            }
            ASSERT_NE(cell, nullptr) << path;
            EXPECT_FLOAT_EQ(cell->localPosition().x, columns[x]) << path;
            EXPECT_FLOAT_EQ(cell->localPosition().y, rows[y]) << path;
            EXPECT_EQ(cell->layer(), stage.app().world().layerIndex("Item"));
        }
    EXPECT_EQ(stage.app().text("Canvas/StagePanel/MapPanel/MapItem0/Text"), "1") << "a target shows its number";
    // A piece is named after its starting cell by the same numbering, not after its value: piece 1
    // starts at {3, 1}, and 1 × 4 + 3 = 7.
    engine::GameObject* piece = stage.app().world().find("Canvas/StagePanel/MapPanel/OprItem7");
    ASSERT_NE(piece, nullptr);
    EXPECT_FLOAT_EQ(piece->localPosition().x, 150);
    EXPECT_FLOAT_EQ(piece->localPosition().y, 0);
    // Pieces come after every cell, so they are drawn on top.
    const auto children = stage.app().world().find("Canvas/StagePanel/MapPanel")->children();
    EXPECT_EQ(children.back()->name(), "OprItem7");
}

// A 16 × 16 board is scaled to fit the area; swipes still find the pieces,
// also in a window that letterboxes the content.
TEST(YxmpBoardTest, SwipesWorkOnAScaledBoardInALetterboxedWindow) {
    // The strings are indexed row first, so nums[0][1] is column 1 of the top row: pieces 1 and 2
    // start side by side at {0, 0} and {1, 0}.
    std::vector<std::string> maps(16, std::string(16, '.')), nums(16, std::string(16, '.'));
    maps[15][15] = '1';
    nums[0][0] = '1';
    nums[0][1] = '2';
    maps[8][8] = '2';
    StageSetup setup;
    setup.stages[9] = StageText(maps, nums);
    setup.width = 900;
    setup.height = 700;
    YxmpStage stage(setup);
    stage.play(9);
    engine::GameObject* panel = stage.app().world().find("Canvas/StagePanel/MapPanel");
    ASSERT_NE(panel, nullptr);
    // Sixteen cells of 100 units make 1600, which a scale of 0.4 brings down to 640; a cell is
    // then just 40 units wide, and a press placed without the scale would hit the wrong one.
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.4f);
    EXPECT_FLOAT_EQ(panel->localScale().y, 0.4f);
    ASSERT_NO_FATAL_FAILURE(stage.swipe({0, 0}, Direction::Down, 12));
    EXPECT_EQ(stage.data().oprs.at(0, 1), 1);
    ASSERT_NO_FATAL_FAILURE(stage.swipe({1, 0}, Direction::Right, 12));
    EXPECT_EQ(stage.data().oprs.at(2, 0), 2);
    // Piece 2 returns to {1, 0}, the cell it left two swipes after the start, which shows that the
    // cell was freed and that a moved piece is found at its new place.
    ASSERT_NO_FATAL_FAILURE(stage.swipe({2, 0}, Direction::Left, 12));
    EXPECT_EQ(stage.data().oprs.at(1, 0), 2);
    EXPECT_EQ(stage.data().oprs.at(0, 1), 1) << "each swipe moved only the piece under it";
}

}  // namespace yxmp_board_test
