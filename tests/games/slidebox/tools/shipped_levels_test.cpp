// The shipped levels: each one is readable by the game, fits its pools and
// the screen, keeps the colour rules the game expects, is solvable, and its
// recorded shortest solution is right.
#include "tools/slidebox/generator.h"
#include "tools/slidebox/moves.h"
#include "tools/slidebox/solutions_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace slidebox_tools_test {
namespace {

using namespace slidebox_tools;

// The board's view: cells one world unit wide, 0.1 apart, on a portrait
// screen 5.625 world units across.
constexpr double kCellWidth = 1.0, kCellGap = 0.1, kViewWidth = 5.625;

// Loads every shipped level and recorded solution once, then checks them from several sides. The
// tests share the two lists through static pointers and only read them, so they can run in any
// order. Some tests look at the level data alone, while others build a Board and run Solve on it,
// then step through taps to see what happens along the way. Each check runs over the whole list
// and names the level's file in most failures.
class ShippedLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        levels_ = new std::vector<NamedLevel>(LoadLevelFolder(ShippedLevelsFolder()));
        solutions_ = new std::vector<RecordedSolution>(ReadSolutionsFile(ShippedSolutionsPath()));
    }
    static void TearDownTestSuite() {
        delete levels_;
        delete solutions_;
    }
    // Owned by the suite: filled before its first test and deleted after its last. A test that
    // changed a list would change it for the tests after it.
    static std::vector<NamedLevel>* levels_;
    static std::vector<RecordedSolution>* solutions_;
};
std::vector<NamedLevel>* ShippedLevels::levels_ = nullptr;
std::vector<RecordedSolution>* ShippedLevels::solutions_ = nullptr;

TEST_F(ShippedLevels, AreNumberedOneByOneInPlayOrder) {
    ASSERT_GE(levels_->size(), 50u);
    for (std::size_t i = 0; i < levels_->size(); ++i) {
        // The index fixes the expected number, so the loader's order matters too: if 7 were
        // missing and 8 stood at index 6, that entry and those after it would fail.
        EXPECT_EQ((*levels_)[i].number, static_cast<int>(i) + 1) << (*levels_)[i].file << ": no gap in the numbers";
        EXPECT_EQ((*levels_)[i].level.levelNumber, static_cast<int>(i) + 1) << (*levels_)[i].file;
    }
}

TEST_F(ShippedLevels, PassTheGamesLevelCheck) {
    for (const NamedLevel& named : *levels_) {
        std::vector<slidebox::PlacedObject> objects;
        for (const LevelEntry& entry : named.level.levelSqs)
            if (entry.block != Block::Cell) objects.push_back({entry.block, entry.color});
        // Comparing with an empty list, instead of asking whether it is empty, makes a failure
        // print the messages.
        EXPECT_EQ(slidebox::CheckLevelObjects(objects), std::vector<std::string>{}) << named.file;
    }
}

TEST_F(ShippedLevels, FitThePoolsAndTheScreen) {
    for (const NamedLevel& named : *levels_) {
        const LevelFile& level = named.level;
        // The board is built only to see whether its constructor throws.
        EXPECT_NO_THROW(Board{level}) << named.file;
        EXPECT_LE(level.rows, 8) << named.file;
        EXPECT_LE(level.columns, 8) << named.file;
        // Only the cell is scaled, the gap is not: a scale of 0.6 gives a step of 0.7, and eight
        // columns take 5.6 of the 5.625 units.
        double step = kCellWidth * level.scaleCoeff + kCellGap;
        EXPECT_LE(level.columns * step, kViewWidth) << named.file;
        // A push finds the square ahead within one unscaled cell distance:
        // the next one but one must lie beyond it, the next one within it.
        double reach = kCellWidth + kCellGap + 0.1;
        // With a reach of 1.2, these two bounds keep the scale above about 0.5 and at most about
        // 1.1.
        EXPECT_GT(2 * step, reach) << named.file;
        EXPECT_LE(step, reach) << named.file;
    }
}

TEST_F(ShippedLevels, KeepTheColourRulesOfTheGame) {
    const Rgba teleport1 = TeleportColor(0), teleport2 = TeleportColor(1);
    for (const NamedLevel& named : *levels_) {
        std::vector<Rgba> squares, stars;
        bool colorChanger = false;
        for (const LevelEntry& entry : named.level.levelSqs) {
            if (entry.block == Block::PushedSquare) squares.push_back(entry.color);
            if (entry.block == Block::Star) stars.push_back(entry.color);
            if (entry.block == Block::ColorChanger) colorChanger = true;
            if (entry.block == Block::Teleport) {
                EXPECT_TRUE(entry.color.sameRgb(teleport1) || entry.color.sameRgb(teleport2))
                    << named.file << ": a teleport colour the game does not know";
            }
            if (entry.block != Block::Cell) {
                EXPECT_EQ(entry.color.a, 1.0f) << named.file;
            }
        }
        // Checked before the colour changer exit below, so the totals must agree in those levels
        // as well.
        EXPECT_EQ(squares.size(), stars.size()) << named.file;
        if (colorChanger) continue;  // squares may change colour on the way
        auto count = [](const std::vector<Rgba>& colors, const Rgba& c) {
            return std::count_if(colors.begin(), colors.end(), [&](const Rgba& o) { return o.sameRgb(c); });
        };
        // Going through the squares is enough because the totals are equal: squares red and blue
        // with stars red and green already fail on blue, 1 against 0.
        for (const Rgba& c : squares) EXPECT_EQ(count(squares, c), count(stars, c)) << named.file;
    }
}

// One test a level: proving a level of the hard tail takes a while, and
// ctest runs the levels side by side.
class ShippedLevelProof : public ShippedLevels, public ::testing::WithParamInterface<std::string> {};

std::vector<std::string> ShippedLevelFiles() {
    std::vector<std::string> files;
    for (const NamedLevel& named : LoadLevelFolder(ShippedLevelsFolder())) files.push_back(named.file);
    return files;
}

TEST_P(ShippedLevelProof, IsSolvedByItsRecordedShortestSolution) {
    auto named = std::find_if(levels_->begin(), levels_->end(),
                              [](const NamedLevel& l) { return l.file == GetParam(); });
    ASSERT_NE(named, levels_->end());
    auto recorded = std::find_if(solutions_->begin(), solutions_->end(),
                                 [](const RecordedSolution& s) { return s.file == GetParam(); });
    ASSERT_NE(recorded, solutions_->end()) << "no recorded solution";
    Board board(named->level);
    Solution shortest = Solve(board);
    ASSERT_TRUE(shortest.solved);
    EXPECT_EQ(recorded->levelNumber, named->level.levelNumber);
    EXPECT_EQ(recorded->taps.size(), shortest.taps.size());
    EXPECT_EQ(recorded->statesExplored, shortest.statesExplored) << "the states the solver explores";
    // Replayed tap by tap: the game would end the level at the first
    // solved board, so only the last tap may solve it.
    BoardState state = board.start();
    const auto& taps = recorded->taps;
    for (std::size_t i = 0; i < taps.size(); ++i) {
        ASSERT_NO_THROW(state = ReplayTaps(board, {taps.begin(), taps.begin() + i + 1})) << "tap " << i + 1;
        EXPECT_EQ(board.solved(state), i + 1 == taps.size()) << "after tap " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelProof, ::testing::ValuesIn(ShippedLevelFiles()),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

TEST_F(ShippedLevels, IntroduceTheObjectsOneAtATime) {
    // The first level with each kind of object, in the order they are taught.
    enum Kind { Push, ThreeColours, BlockedCell, DirChanger, ColorChanger, Teleport, Kinds };
    std::vector<int> first(Kinds, 0);
    for (const NamedLevel& named : *levels_) {
        const LevelFile& level = named.level;
        Board board(level);
        std::vector<bool> has(Kinds, false);
        has[ThreeColours] = board.palette().size() >= 3;
        for (const LevelEntry& e : level.levelSqs) {
            has[BlockedCell] = has[BlockedCell] || (e.block == Block::Cell && e.cellType == CellType::Blocked);
            has[DirChanger] = has[DirChanger] || e.block == Block::DirectionChanger;
            has[ColorChanger] = has[ColorChanger] || e.block == Block::ColorChanger;
            has[Teleport] = has[Teleport] || e.block == Block::Teleport;
        }
        BoardState state = board.start();
        // Only the first push counts: the hard levels need not be searched.
        for (const Tap& tap : first[Push] == 0 ? Solve(board).taps : std::vector<Tap>{}) {
            TapResult result = ApplyTap(board, state, Board::squareOn(state, tap.row * level.columns + tap.column));
            has[Push] = has[Push] || result.effects.pushed > 0;
            state = result.after;
        }
        for (int k = 0; k < Kinds; ++k)
            if (has[k] && first[k] == 0) first[k] = level.levelNumber;
    }
    for (int k = 0; k < Kinds; ++k) {
        EXPECT_GT(first[k], 0) << "kind " << k << " never appears";
        if (k > 0) {
            EXPECT_GT(first[k], first[k - 1]) << "kind " << k << " comes before kind " << k - 1;
        }
    }
}

// Levels 51 on are the hard tail: the stars stand where the squares are
// farthest from the start, and every run of five levels is harder than the
// one before.
constexpr int kHardTailFrom = 51;

// The recorded solutions stand for the solver's (the test above proves them
// shortest and their state counts the solver's), so these tests need not
// search every level again.
TEST_F(ShippedLevels, TheHardTailRisesFiveLevelsAtATime) {
    ASSERT_GE(solutions_->size(), 100u);
    struct Run {
        double taps = 0, states = 0;
    };
    std::vector<Run> runs;
    for (const RecordedSolution& solution : *solutions_) {
        if (solution.levelNumber < kHardTailFrom) continue;
        const std::size_t run = static_cast<std::size_t>(solution.levelNumber - kHardTailFrom) / 5;
        if (runs.size() <= run) runs.resize(run + 1);
        runs[run].taps += static_cast<double>(solution.taps.size()) / 5;
        runs[run].states += static_cast<double>(solution.statesExplored) / 5;
        if (solution.levelNumber == 100) {
            EXPECT_GE(solution.taps.size(), 30u) << "the last level's shortest solution";
            EXPECT_GE(solution.statesExplored, 100'000u) << "the last level's breadth-first search";
        }
    }
    for (std::size_t r = 1; r < runs.size(); ++r) {
        EXPECT_GT(runs[r].taps, runs[r - 1].taps) << "levels " << kHardTailFrom + 5 * r << " on";
    }
    EXPECT_GT(runs.back().states, runs.front().states * 3) << "the breadth-first search, first and last five levels";
}

TEST_F(ShippedLevels, TheHardTailNeedsEveryKindOfObjectInFiveLevelsAtLeast) {
    enum Kind { Teleport, DirChanger, ColorChanger, BlockedCell, Kinds };
    const char* names[] = {"teleports", "direction changers", "colour changers", "blocked cells"};
    std::map<int, const RecordedSolution*> byLevel;
    for (const RecordedSolution& s : *solutions_) byLevel[s.levelNumber] = &s;
    std::vector<int> levelsNeeding(Kinds, 0);
    for (const NamedLevel& named : *levels_) {
        if (named.number < kHardTailFrom) continue;
        ASSERT_TRUE(byLevel.count(named.number)) << named.file << " has no recorded solution";
        Board board(named.level);
        BoardState state = board.start();
        TapEffects total;
        for (const Tap& tap : byLevel[named.number]->taps) {
            TapResult result = ApplyTap(board, state, Board::squareOn(state, tap.row * board.columns() + tap.column));
            total.teleported += result.effects.teleported;
            total.turned += result.effects.turned;
            total.recoloured += result.effects.recoloured;
            total.stoppedByBlockedCell += result.effects.stoppedByBlockedCell;
            state = result.after;
        }
        levelsNeeding[Teleport] += total.teleported > 0;
        levelsNeeding[DirChanger] += total.turned > 0;
        levelsNeeding[ColorChanger] += total.recoloured > 0;
        levelsNeeding[BlockedCell] += total.stoppedByBlockedCell > 0;
    }
    for (int k = 0; k < Kinds; ++k) EXPECT_GE(levelsNeeding[k], 5) << names[k];
}

TEST_F(ShippedLevels, GetLongerTowardsTheEnd) {
    // Whole division: 54 solutions give 10. Fewer than five give 0, and the assertion stops before
    // the mean divides by it.
    std::size_t fifth = solutions_->size() / 5;
    ASSERT_GT(fifth, 0u);
    auto meanTaps = [&](std::size_t from) {
        double sum = 0;
        for (std::size_t i = from; i < from + fifth; ++i) sum += static_cast<double>((*solutions_)[i].taps.size());
        return sum / static_cast<double>(fifth);
    };
    // With 50 solutions, entries 40 to 49 must average over three taps more than entries 0 to 9.
    // This relies on the solutions file listing levels in play order.
    EXPECT_GT(meanTaps(solutions_->size() - fifth), meanTaps(0) + 3);
}

}  // namespace
}  // namespace slidebox_tools_test
