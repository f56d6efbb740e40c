// Level files and the grid: numbering by file name, the grid's layout and
// neighbours, placing objects from the pools, bad files and the level check.
#include "board_fixture.h"
#include "tests/support/log_capture.h"

namespace slidebox_board_test {
namespace {

using slidebox::Cell;

// The log is declared after the board, so it is built once the world stands and is gone before the
// board's destructor disposes of the services.
class LevelLoadingTest : public ::testing::Test {
protected:
    BoardWorld board;
    testing_support::LogCapture log;
};

TEST_F(LevelLoadingTest, LevelsKeepTheNumberOfTheirFileNameAndAMissingOrDamagedOneLeavesAGap) {
    board.WriteLevel("Level07.json", LevelJson(7, {"R> . r"}));
    board.WriteLevel("Level03.json", LevelJson(3, {"G> . g", ". . ."}));
    board.WriteLevel("Level05.json", "{\"levelNumber\": 5, \"cellsSize\": {\"x\"");  // cut short
    board.WriteLevel("Level06.json", LevelJson(9, {"B> . b"}));  // says 9: the name decides
    board.WriteLevel("Level3.json", LevelJson(3, {"Y> y"}));     // a second file for level 3
    board.WriteLevel("notes.json", LevelJson(1, {"Y> y"}));      // no number in its name
    board.Start();

    // The quantity is the highest number found, gaps included, not the count of usable files,
    // which is three.
    EXPECT_EQ(board.levels->LevelsQty(), 7);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(board.levels->IsLevelAvailable(n), n == 3 || n == 6 || n == 7) << "level " << n;
    EXPECT_TRUE(log.contains("Level file Levels/Level05 is damaged: the level text is not JSON"));
    EXPECT_TRUE(log.contains("Levels/Level03 and Levels/Level3 both name level 3; Levels/Level3 is skipped"));
    EXPECT_TRUE(log.contains("Levels/notes has no level number"));
    EXPECT_TRUE(log.contains("Levels/Level06 says levelNumber 9; it is level 6"));
    // Level 5 is not listed here, since its file exists and is only damaged.
    EXPECT_TRUE(log.contains("There is no level file for level 1-2, 4 in Levels"));

    struct Played { int level; std::vector<std::string> layout; };
    // Layout shows squares only, so the stars appear as dots. Level 3 shows the green square of
    // Level03, not the yellow one of Level3, and level 6 loads although its text says 9.
    for (const Played& p : {Played{3, {"G> . .", ". . ."}}, Played{6, {"B> . ."}}, Played{7, {"R> . ."}}}) {
        board.levels->LoadLevel(p.level);
        EXPECT_EQ(board.Layout(), p.layout) << "level " << p.level;
    }
    // 5 has a damaged file and 4 has none; both are refused in the same way. The loop ends on 4,
    // so the log still holds that level's message for the check after it.
    for (int gap : {5, 4}) {
        log.clear();
        board.levels->LoadLevel(gap);
        EXPECT_TRUE(log.contains("Level " + std::to_string(gap) + " is unavailable: ")) << gap;
        EXPECT_TRUE(board.levels->ListFieldObjs().empty());
        EXPECT_FALSE(board.field->Squares()[0]->IsActive());  // the previous level is cleared
    }
    EXPECT_TRUE(log.contains("Level 4 is unavailable: there is no level file for it"));
    // 8 is one past the last level; 0 and -1 lie below the first.
    for (int outside : {0, 8, -1}) {
        log.clear();
        board.levels->LoadLevel(outside);
        EXPECT_TRUE(log.contains("Level number " + std::to_string(outside) + " doesn't exist"));
        EXPECT_TRUE(board.levels->ListFieldObjs().empty());
    }
}

TEST_F(LevelLoadingTest, GridUsesPoolCellsInRowOrderCentredBetweenTheBarAndTheScreenBottom) {
    board.Play({". . . .", ". . . .", ". . . ."});
    const auto& active = board.field->ActiveCells();
    ASSERT_EQ(active.size(), 12u);
    const float step = 1.1f;
    // The bar's centre is at canvas y 560 of 640: world y 5 * 560 / 640; the screen's bottom at -5.
    const float yc = (-5 + 5 * 560.0f / 640) / 2;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            const Cell* cell = active[r * 4 + c];
            EXPECT_EQ(cell, board.field->Cells()[r * 4 + c]);
            // Four columns are centred on 1.5, so column 0 stands at x = -1.65 and column 3 at
            // 1.65. Rows are centred on row 1 and y falls as the row number grows, so row 0 is on
            // top.
            EXPECT_NEAR(cell->Pos().x, (c - 1.5f) * step, 1e-5) << r << "," << c;
            EXPECT_NEAR(cell->Pos().y, yc + (1 - r) * step, 1e-5) << r << "," << c;
        }
    // The grid takes the first 12 cells of a pool of 30; the thirteenth stays inactive.
    EXPECT_FALSE(board.field->Cells()[12]->IsActive());
}

TEST_F(LevelLoadingTest, NextCellStopsAtTheEdgeAndAtBlockedCells) {
    // Cells are numbered row by row: 0 to 2 on top, 3 to 5 in the middle and 6 to 8 at the bottom,
    // with cell 1 blocked. Going up from 4 therefore finds nothing, while going up from 3 reaches
    // 0.
    board.Play({". # .", ". . .", ". . ."});
    const auto& c = board.field->ActiveCells();
    struct Case { int from; Direction direction; int expected; };  // -1: none
    const Case cases[] = {
        {0, Direction::Right, -1},  // blocked neighbour, although an empty cell lies beyond
        {2, Direction::Right, -1},  {2, Direction::Up, -1}, {8, Direction::Down, -1}, {3, Direction::Left, -1},
        {4, Direction::Up, -1},     {3, Direction::Right, 4}, {3, Direction::Up, 0}, {4, Direction::Down, 7},
        {5, Direction::Left, 4},
    };
    for (const Case& k : cases) {
        const Cell* next = board.field->GetNextCell(k.direction, c[k.from]);
        EXPECT_EQ(next, k.expected < 0 ? nullptr : c[k.expected]) << k.from << " " << static_cast<int>(k.direction);
    }
    // A null start cell gives null and a log message.
    EXPECT_EQ(board.field->GetNextCell(Direction::Right, nullptr), nullptr);
    EXPECT_TRUE(log.contains("cellUnder is null, in GetNextCell() method"));
}

TEST_F(LevelLoadingTest, ObjectsComeFromThePoolsInEntryOrderAndAnExhaustedPoolIsLogged) {
    board.WriteLevel("1.json", LevelJson(1, {"R> G< r", "g B^ b"}));
    board.WriteLevel("2.json", LevelJson(2, {"R> . r"}));
    // Level 1 asks for three squares, one more than this pool holds.
    board.Start(PoolSizes{.squares = 2});
    board.levels->LoadLevel(1);
    EXPECT_TRUE(log.contains("PushedSquare didn't initialize"));
    // The blue square is the one left out, and its cell stays empty.
    EXPECT_EQ(board.Layout(), (std::vector<std::string>{"R> G< .", ". . ."}));
    EXPECT_EQ(board.SquareAt(0, 1)->Name(), "Square1");
    EXPECT_EQ(board.SquareAt(0, 1)->CellUnder, board.field->ActiveCells()[1]);
    EXPECT_EQ(board.levels->LevelStars(), 3);
    // The blue star comes after the failed square in the file, so this shows that loading goes on
    // past an exhausted pool.
    EXPECT_EQ(board.field->Stars()[2]->Color(), ColourOf('b'));

    // Without this the message from level 1 would still be in the log. Level 2 loads without it
    // because the squares of level 1 are free again.
    log.clear();
    // The second argument becomes the alpha of both the square and its arrow.
    board.levels->LoadLevel(2, 0);  // placed transparent, as a restart does
    EXPECT_FALSE(log.contains("didn't initialize"));
    EXPECT_EQ(board.field->Squares()[0]->Color().a, 0);
    EXPECT_EQ(board.field->Squares()[0]->SpriteRenDirection()->color().a, 0);
}

TEST_F(LevelLoadingTest, MalformedFilesLoadWhatIsThereWithoutReadingPastTheEntries) {
    // Two entries for a 2 × 3 grid, a size that is not a number and an unknown block value.
    board.WriteLevel("short1.json",
                     R"({"levelNumber":1,"cellsSize":{"x":2,"y":3},"scaleCoeff":1,"levelSqs":[)"
                     R"({"block":5,"color":{"r":1,"g":0,"b":0,"a":1},"direction":0},{"block":9}]})");
    board.WriteLevel("odd2.json", R"({"levelNumber":2,"cellsSize":{"x":"two","y":2.9},"scaleCoeff":1,"levelSqs":7})");
    board.Start();
    board.levels->LoadLevel(1);
    // The grid keeps its full 2 × 3 size: the first entry places a square, the unknown block 9 is
    // logged, and the four cells without an entry stay empty.
    EXPECT_TRUE(log.contains("has 2 entries for 6 cells"));
    EXPECT_TRUE(log.contains("9 didn't initialize"));
    EXPECT_EQ(board.Layout(), (std::vector<std::string>{"R> . .", ". . ."}));
    board.levels->LoadLevel(2);
    EXPECT_EQ(board.field->GridDimension(), (std::pair<int, int>{0, 2}));  // "two" reads 0, 2.9 truncates
    EXPECT_TRUE(log.contains("levelSqs is not an array"));
}

TEST_F(LevelLoadingTest, GridLargerThanThePoolIsRefused) {
    // Two rows of four need 8 cells. One too few is enough to refuse the whole grid; no partial
    // one is left active.
    board.Play({". . . .", ". . . ."}, PoolSizes{.cells = 7});
    EXPECT_TRUE(log.contains("Not enough cells to build cells grid!\n<b>7</b> available cells, but needed <b>8</b>."));
    EXPECT_TRUE(board.field->ActiveCells().empty());
}

TEST_F(LevelLoadingTest, TeleportsTakeTheEditorSchemeOfTheirColourOrKeepTheirOwn) {
    // Teleports are taken row by row, so t[0] and t[3] are pair 1 while t[1] and t[2] are pair 2.
    // Partners are found by colour, not by their order.
    board.WriteLevel("1.json", LevelJson(1, {"T1 . T2", "T2 . T1"}));
    board.WriteLevel("2.json",
                     R"({"levelNumber":2,"cellsSize":{"x":1,"y":1},"scaleCoeff":1,"levelSqs":[)"
                     R"({"block":2,"color":{"r":0.1,"g":0.2,"b":0.3,"a":1}}]})");
    board.Start();
    board.levels->LoadLevel(1);
    const auto& t = board.field->Teleports();
    EXPECT_EQ(t[0]->Color(), kTeleport1);
    EXPECT_EQ(t[1]->Color(), kTeleport2);
    EXPECT_EQ(board.field->GetSecondTeleport(t[0]), t[3]);
    EXPECT_EQ(board.field->GetSecondTeleport(t[1]), t[2]);
    // The colour in this file matches neither editor scheme, so the reused t[0] keeps both its
    // normal and its pressed colour.
    board.levels->LoadLevel(2);
    EXPECT_EQ(t[0]->Color(), kTeleport1);  // kept from the level before
    EXPECT_EQ(t[0]->Behaviour()->ColorPressed, kTeleportPressed1);
    // t[3], its partner in level 1, has no place in this one-cell level.
    EXPECT_EQ(board.field->GetSecondTeleport(t[0]), nullptr);
}

TEST_F(LevelLoadingTest, LevelCheckReportsUnpairedObjects) {
    // This has to be set before Start, which creates the level manager with these settings.
    board.levelSettings.isCheckLevel = true;
    struct Case { std::vector<std::string> rows; std::string message; };
    // The second case has equal counts, two squares and two stars, but only red finds its partner,
    // so it gets past the first check and fails the next. An empty message means that the level
    // must load without errors.
    const Case cases[] = {
        {{"R> G> r"}, "Quantity of pushed square isn't equal quantity of stars"},
        {{"R> G> r b"}, "Was finded only 1 'squares&star' pairs"},
        {{"R> Cg g ."}, ""},  // a colour changer may make the pair
        {{"R> r T1 ."}, "Teleport has no pair"},
        {{"R> r T1 T2"}, "Can't find a pair for teleport. Was finded only 0 teleports pairs"},
        {{"R> r T1 T1"}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        board.WriteLevel("check" + std::to_string(n) + ".json", LevelJson(n, c.rows));
    }
    board.Start();
    for (int i = 0; i < n; ++i) {
        log.clear();
        board.levels->LoadLevel(i + 1);
        const auto errors = log.at(spdlog::level::err);
        // GoogleTest evaluates the streamed text only when the check fails, so front() is not
        // called on an empty list.
        if (cases[i].message.empty()) EXPECT_TRUE(errors.empty()) << cases[i].rows[0] << ": " << errors.front();
        else EXPECT_TRUE(log.contains(cases[i].message)) << cases[i].rows[0];
    }
}

TEST_F(LevelLoadingTest, StarCountingAnnouncesASolvedLevelOnlyWhileEveryStarStaysCovered) {
    // The two stars make two hovers the full count. The test calls the handlers directly, so no
    // square has to move.
    board.Play({"R> r . g G<"});
    board.levels->ResponseStarUnHover();
    EXPECT_EQ(board.levels->HoverStars(), 0);  // never below zero
    board.levels->ResponseStarHover();
    board.levels->ResponseStarHover();
    board.levels->ResponseStarUnHover();  // one leaves during the wait
    // The wait is 0.25 seconds, or 8 frames, so 12 frames would be enough for it to end. The count
    // fell from 2 to 1 during it, so nothing is announced.
    board.frames(12);
    EXPECT_EQ(board.completions, 0);
    // This brings the count back to 2 and starts a new wait, which now runs out undisturbed and
    // announces the level once.
    board.levels->ResponseStarHover();
    board.frames(12);
    EXPECT_EQ(board.completions, 1);
}

}  // namespace
}  // namespace slidebox_board_test
