// Reading and writing level files in the game's format.
#include "tools/slidebox/board.h"
#include "tools/slidebox/level_file.h"

#include <gtest/gtest.h>

namespace slidebox_tools_test {
namespace {

using namespace slidebox_tools;

// Pins the numbers of the format: x counts rows and y counts columns, block 5 is a pushed square
// and block 4 a plain cell. The second entry leaves out its direction, which therefore reads as 0,
// Right.
TEST(LevelFile, ReadsTheGamesExampleLevel) {
    // One row, two columns: a red square pointing right, then a blocked cell.
    LevelFile level = ParseLevel(R"({"levelNumber": 4, "cellsSize": {"x": 1, "y": 2}, "scaleCoeff": 1,
        "levelSqs": [{"block": 5, "color": {"r": 1, "g": 0, "b": 0, "a": 1}, "direction": 0},
                     {"block": 4, "cellType": 1}]})");
    EXPECT_EQ(level.levelNumber, 4);
    EXPECT_EQ(level.rows, 1);
    EXPECT_EQ(level.columns, 2);
    ASSERT_EQ(level.levelSqs.size(), 2u);
    EXPECT_EQ(level.levelSqs[0].block, Block::PushedSquare);
    EXPECT_TRUE(level.levelSqs[0].color.sameRgb(Rgba{1, 0, 0, 1}));
    EXPECT_EQ(level.levelSqs[0].cellType, CellType::Empty) << "a missing number reads as 0";
    EXPECT_EQ(level.levelSqs[1].block, Block::Cell);
    EXPECT_EQ(level.levelSqs[1].cellType, CellType::Blocked);
    EXPECT_EQ(level.levelSqs[1].direction, Direction::Right);
    Board board(level);
    EXPECT_TRUE(board.blocked(1));
    // Cell 1 exists but is blocked, and nextCell answers -1 for it.
    EXPECT_EQ(board.nextCell(0, Direction::Right), -1);
}

// The size 2.9 by 1.2 must become 2 rows by 1 column, which fits the two entries. Rounding would
// give 3 rows, and the entry count would no longer match the grid.
TEST(LevelFile, TruncatesTheGridSizeAndRowsComeFromTheTop) {
    LevelFile level = ParseLevel(R"({"cellsSize": {"x": 2.9, "y": 1.2},
        "levelSqs": [{"block": 4}, {"block": 5, "direction": 2}]})");
    EXPECT_EQ(level.rows, 2);
    EXPECT_EQ(level.columns, 1);
    EXPECT_EQ(level.levelNumber, 0);
    Board board(level);
    // The plain cell adds no square, so squares[0] is the one from the second entry.
    ASSERT_EQ(board.start().squares.size(), 1u);
    EXPECT_EQ(board.row(board.start().squares[0].cell), 1) << "the second entry is the lower row";
    EXPECT_EQ(board.nextCell(board.start().squares[0].cell, Direction::Up), 0) << "up is towards row 0";
}

// Round trip through text: entries 0, 1 and 3 differ in block, colour, direction or cell type, and
// entry 2 keeps its defaults.
TEST(LevelFile, WritesWhatItReads) {
    LevelFile level;
    level.levelNumber = 12;
    level.rows = 2;
    level.columns = 2;
    level.scaleCoeff = 0.8;
    level.levelSqs.resize(4);
    level.levelSqs[0] = {Block::PushedSquare, Rgba{0.31f, 0.76f, 0.97f, 1}, Direction::Down, CellType::Empty};
    level.levelSqs[1] = {Block::Teleport, Rgba{0.99f, 0.72f, 0.3f, 1}, Direction::Right, CellType::Empty};
    level.levelSqs[3] = {Block::Cell, Rgba{}, Direction::Right, CellType::Blocked};
    std::string text = WriteLevel(level);
    // The comma after the digits matters: 0.31f written at double precision would go on past 0.31,
    // and this search would miss it.
    EXPECT_NE(text.find("0.31,"), std::string::npos) << "colours as short decimals: " << text;
    LevelFile again = ParseLevel(text);
    EXPECT_EQ(again.levelNumber, 12);
    // An exact comparison, so the writer may not lose digits of the scale.
    EXPECT_EQ(again.scaleCoeff, 0.8);
    // Stops the test on a wrong count, because the loop below indexes four entries.
    ASSERT_EQ(again.levelSqs.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(again.levelSqs[i].block, level.levelSqs[i].block) << i;
        EXPECT_TRUE(again.levelSqs[i].color.sameRgb(level.levelSqs[i].color)) << i;
        EXPECT_EQ(again.levelSqs[i].color.a, level.levelSqs[i].color.a) << i;
        EXPECT_EQ(again.levelSqs[i].direction, level.levelSqs[i].direction) << i;
        EXPECT_EQ(again.levelSqs[i].cellType, level.levelSqs[i].cellType) << i;
    }
}

// Each text is paired with a fragment its error message must contain, so a refusal for some other
// reason fails as well. For example, a 1 by 2 grid with one entry must report both counts.
TEST(LevelFile, BrokenTextIsRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"not json", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"levelSqs": []})", "cellsSize"},
        {R"({"cellsSize": {"x": 0, "y": 3}, "levelSqs": []})", "outside 1..64"},
        {R"({"cellsSize": {"x": 1, "y": 2}, "levelSqs": [{"block": 4}]})", "has 1 entries, the grid needs 2"},
        {R"({"cellsSize": {"x": 1, "y": 1}, "levelSqs": {"block": 4}})", "not an array"},
        {R"({"cellsSize": {"x": 1, "y": 1}, "levelSqs": [{"block": 9}]})", "levelSqs[0].block"},
        {R"({"cellsSize": {"x": 1, "y": 1}, "levelSqs": [{"block": 5, "direction": "up"}]})", "not a number"},
        {R"({"cellsSize": {"x": 1, "y": 1}, "levelSqs": [{"block": 5, "color": [1, 0, 0]}]})", "color"},
    };
    for (const Case& c : cases) {
        try {
            ParseLevel(c.text);
            // Reached only if ParseLevel did not throw. It records the failure and lets the loop
            // go on to the remaining cases.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const LevelFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos)
                << c.text << " -> " << error.what();
        }
    }
    // A file that cannot be opened raises the same exception type as bad text, so one catch covers
    // both.
    EXPECT_THROW(LoadLevelFile("/nonexistent/Level01.json"), LevelFormatError);
}

// These levels are built in memory, so the refusals come from the Board constructor and not from
// ParseLevel.
TEST(Board, RefusesLevelsTheRulesCannotPlay) {
    // Makes one row with the teleports first and one default cell at the end. Without sameColour,
    // the first teleport has one colour and the rest have the other.
    auto withTeleports = [](int count, bool sameColour) {
        LevelFile level;
        level.rows = 1;
        level.columns = count + 1;
        level.levelSqs.resize(count + 1);
        for (int i = 0; i < count; ++i)
            level.levelSqs[i] = {Block::Teleport, sameColour || i == 0 ? Rgba{0.31f, 0.76f, 0.97f, 1}
                                                                       : Rgba{0.99f, 0.72f, 0.3f, 1},
                                 Direction::Right, CellType::Empty};
        return level;
    };
    EXPECT_THROW(Board(withTeleports(1, true)), LevelFormatError) << "a teleport without a partner";
    EXPECT_THROW(Board(withTeleports(3, true)), LevelFormatError) << "three of one colour";
    EXPECT_THROW(Board(withTeleports(2, false)), LevelFormatError) << "two colours, one each";
    // The accepted pair is the control: it shows that the refusals above come from the pairing of
    // colours and not from the layout of the row.
    EXPECT_NO_THROW(Board(withTeleports(2, true)));

    LevelFile crowded;
    crowded.rows = 1;
    crowded.columns = 13;
    crowded.levelSqs.assign(13, LevelEntry{Block::PushedSquare, Rgba{1, 0, 0, 1}, Direction::Right, CellType::Empty});
    // Braces are needed here, since Board(crowded) as a statement would declare a new variable
    // named crowded. The 13 cells are few enough for the cell pool, so the squares are what is
    // refused.
    EXPECT_THROW(Board{crowded}, LevelFormatError) << "13 squares for a pool of 12";
    LevelFile big;
    big.rows = 9;
    big.columns = 8;
    big.levelSqs.resize(72);
    // Both sides are small, so it is the product, 9 times 8, that goes over the limit.
    EXPECT_THROW(Board{big}, LevelFormatError) << "72 cells for a pool of 64";
}

}  // namespace
}  // namespace slidebox_tools_test
