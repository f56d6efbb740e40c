// 女娲补天's rules without the engine: pattern turns, directions, pattern
// equality, the candidates the generator offers, the answer tests, the
// geometry of the cube against face_relat, and the settings it refuses.
#include "games/nwbt/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace nwbt_rules_test {

using NWBT::Cells;
using NWBT::StageMaker;

// Drives StageMaker directly with hand-written 3 × 3 patterns, stored row by row in shared,
// immutable arrays. The pure functions are checked against tables of cases, while the generator
// runs from fixed seeds so that its ids and candidates can be predicted. Created() has to accept
// the settings first, then UseRandom supplies the random stream, and then CreateStage makes a
// whole puzzle. GoalFixture instead runs the separate steps and stops before CreateGoal, so a test
// can replace the patterns from which the candidates are made.
Cells Make(std::vector<std::int32_t> cells) { return std::make_shared<const std::vector<std::int32_t>>(std::move(cells)); }

// The default settings must pass without a fault. The maker comes back without a random stream,
// which is enough for turning patterns; tests that generate call UseRandom themselves.
StageMaker Created() {
    StageMaker maker;
    EXPECT_TRUE(maker.Created().empty());
    return maker;
}

// The pattern with one star in the top row's middle and one in the middle
// row's right cell, so every turn reads differently.
const std::vector<std::int32_t> kSource = {0, 1, 0, 0, 0, 1, 0, 0, 0};

TEST(NwbtRulesTest, CalcRotateTurnsCounterClockwiseByTheDifferenceModFour) {
    const StageMaker maker = Created();
    struct Case {
        int new_, old_;
        std::vector<std::int32_t> expected;
    };
    // A quarter turn counter-clockwise takes row r, column c to row 2 - c, column r. The star at
    // index 1 (row 0, column 1) lands on index 3, and the one at index 5 (row 1, column 2) on
    // index 1.
    const std::vector<std::int32_t> quarterCcw = {0, 1, 0, 1, 0, 0, 0, 0, 0};   // top star to the left edge
    const std::vector<std::int32_t> half = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::vector<std::int32_t> quarterCw = {0, 0, 0, 0, 0, 1, 0, 1, 0};
    // The turn is new_ - old_ modulo 4: 0 - 3 = -3 counts as 1, a counter-clockwise quarter, and 5
    // - 2 = 3 as a clockwise one.
    const Case cases[] = {
        {1, 0, quarterCcw}, {2, 0, half}, {3, 0, quarterCw},   // r = 1..3
        {0, 3, quarterCcw}, {0, 2, half}, {0, 1, quarterCw},   // r = -3..-1
        {3, 2, quarterCcw}, {1, 3, half}, {5, 2, quarterCw},   // any pair with that difference
    };
    const Cells source = Make(kSource);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "new " << c.new_ << ", old " << c.old_);
        const Cells turned = maker.CalcRotate(c.new_, c.old_, source);
        ASSERT_TRUE(turned);
        EXPECT_EQ(*turned, c.expected);
        // Patterns are shared by pointer, so a real turn has to deliver a new array instead of
        // rewriting one that other faces may hold.
        EXPECT_NE(turned.get(), source.get());
        EXPECT_EQ(*source, kSource) << "the source is left as it was";
    }
    // Four quarter turns bring the pattern back.
    Cells back = source;
    for (int i = 0; i < 4; ++i) back = maker.CalcRotate(1, 0, back);
    EXPECT_EQ(*back, kSource);
}

TEST(NwbtRulesTest, CalcRotateByZeroOrAFaultyGridReturnsTheSameArray) {
    const StageMaker maker = Created();
    const Cells source = Make(kSource);
    // Pointers are compared, not contents: with nothing to turn, no copy is made. A difference of
    // 4 is a full turn and counts as zero too.
    for (int x : {0, 2, 3, -1}) EXPECT_EQ(maker.CalcRotate(x, x, source).get(), source.get()) << x;
    EXPECT_EQ(maker.CalcRotate(4, 0, source).get(), source.get());
    const Cells shortGrid = Make({1, 0, 0});
    // A grid without nine cells cannot be turned, so it comes back unchanged, and null stays null.
    EXPECT_EQ(maker.CalcRotate(1, 0, shortGrid).get(), shortGrid.get());
    EXPECT_FALSE(maker.CalcRotate(1, 0, nullptr));
}

TEST(NwbtRulesTest, CalcDirectAddsTheTurnAndWrapsOnce) {
    struct Case {
        int new_, old_, calc_, expected;
    };
    // Directions run 0 to 3, and the result is calc_ + new_ - old_ brought back into that range.
    // {3, 0, 3} gives 6, less 4 is 2; {0, 3, 0} gives -3, plus 4 is 1. With inputs from 0 to 3 the
    // sum lies between -3 and 6, so one wrap is enough.
    const Case cases[] = {
        {0, 0, 2, 2}, {3, 1, 1, 3}, {3, 0, 3, 2}, {0, 3, 0, 1}, {1, 3, 1, 3}, {2, 2, 3, 3}, {3, 0, 2, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StageMaker::CalcDirect(c.new_, c.old_, c.calc_), c.expected)
            << c.new_ << " " << c.old_ << " " << c.calc_;
}

TEST(NwbtRulesTest, CheckGridNeedsBothPresentOfOneLengthAndEqual) {
    struct Case {
        Cells a, b;
        bool expected;
        const char* what;
    };
    const Cells p = Make(kSource);
    // Equality goes by content, not by pointer. A missing pattern equals nothing, not even another
    // missing one, whereas two empty patterns are equal.
    const Case cases[] = {
        {p, Make(kSource), true, "equal copies"},
        {p, p, true, "the same array"},
        {p, Make({0, 1, 0, 0, 0, 1, 0, 0, 1}), false, "one cell differs"},
        {p, Make({0, 1, 0, 0, 0, 1, 0, 0}), false, "lengths differ"},
        {Make({}), Make({}), true, "both empty"},
        {p, nullptr, false, "the second missing"},
        {nullptr, p, false, "the first missing"},
        {nullptr, nullptr, false, "both missing"},
    };
    for (const Case& c : cases) EXPECT_EQ(StageMaker::CheckGrid(c.a, c.b), c.expected) << c.what;
}

// A generator with its cube, net and board made, ready for CreateGoal.
struct GoalFixture {
    // Declared before maker, so it is constructed first and destroyed last, and outlives the maker
    // that draws from it.
    std::mt19937_64 random;
    StageMaker maker;
    int next = 0;
    explicit GoalFixture(std::uint64_t seed) : random(seed), maker(Created()) {
        maker.UseRandom(random);
        maker.CreateCube();
        maker.CreateOpen();
        // CreateMap returns the first id still free after the board's decoys; CreateGoal numbers
        // the new candidates from there.
        next = maker.CreateMap();
    }
    // Every face shown as `pattern`, whichever two become the holes.
    void ShowEveryFaceAs(const std::vector<std::int32_t>& pattern) {
        // Has to run after the constructor and before CreateGoal, which derives the turned
        // candidates from these patterns.
        for (int f = 1; f <= 6; ++f) maker.StageData.shows[f] = Make(pattern);
    }
    // The hole's own id is among its candidates, so a count of 1 for its own pattern means that no
    // other candidate could pass for the answer.
    int LookingLike(int hole, const std::vector<std::int32_t>& pattern) const {
        const auto& ids = maker.StageData.opts.at(hole);
        return static_cast<int>(std::count_if(ids.begin(), ids.end(), [&](int id) {
            return *maker.StageData.shows.at(id) == pattern;
        }));
    }
};

TEST(NwbtRulesTest, APatternEqualToAllItsTurnsGetsElevenDecoys) {
    // Any turn of the four corners gives the same picture, so a turned copy would be a second
    // right-looking answer. All eleven other candidates must therefore be decoys.
    const std::vector<std::int32_t> corners = {1, 0, 1, 0, 0, 0, 1, 0, 1};
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        GoalFixture f(seed);
        f.ShowEveryFaceAs(corners);
        f.maker.CreateGoal(f.next);
        for (const auto& [hole, ids] : f.maker.StageData.opts) {
            ASSERT_EQ(ids.size(), 12u);
            EXPECT_EQ(std::count(ids.begin(), ids.end(), hole), 1);
            EXPECT_EQ(f.LookingLike(hole, corners), 1) << "only the hole's own id looks like it";
        }
    }
}

TEST(NwbtRulesTest, AHalfTurnSymmetricPatternGivesTwoLookAlikeQuarterTurns) {
    // A half turn maps the diagonal onto itself, so that copy must not be offered. Both quarter
    // turns give the anti-diagonal, and both are kept although they look the same.
    const std::vector<std::int32_t> diagonal = {1, 0, 0, 0, 0, 0, 0, 0, 1};
    const std::vector<std::int32_t> antiDiagonal = {0, 0, 1, 0, 0, 0, 1, 0, 0};
    GoalFixture f(7);
    f.ShowEveryFaceAs(diagonal);
    f.maker.CreateGoal(f.next);
    const auto& shows = f.maker.StageData.shows;
    // The first hole's turned copies are its first new ids, the second's follow.
    for (int id : {-31, -32, -42, -43}) EXPECT_EQ(*shows.at(id), antiDiagonal) << id;
    for (const auto& [hole, ids] : f.maker.StageData.opts) {
        EXPECT_EQ(f.LookingLike(hole, diagonal), 1);
        // A lower bound, because one of the remaining decoys may happen to show the anti-diagonal
        // as well.
        EXPECT_GE(f.LookingLike(hole, antiDiagonal), 2);
    }
}

TEST(NwbtRulesTest, CandidateIdsFollowTheDecoysInTwoBlocksOfEleven) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        std::mt19937_64 random(seed);
        StageMaker maker = Created();
        maker.UseRandom(random);
        maker.CreateStage();
        const auto& opts = maker.StageData.opts;
        ASSERT_EQ(opts.size(), 2u);
        std::vector<std::set<int>> blocks;
        for (const auto& [hole, ids] : opts) {
            std::set<int> own(ids.begin(), ids.end());
            // What remains are the newly numbered candidates; eleven distinct values also rule out
            // an id used twice.
            own.erase(hole);
            EXPECT_EQ(own.size(), 11u);
            blocks.push_back(own);
        }
        // opts is ordered by hole, not by which hole was numbered first. Sorting by the highest id
        // puts the block starting at -31 in front; eleven ids from there end at -41, and the next
        // eleven run from -42 to -52.
        std::sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) { return *a.rbegin() > *b.rbegin(); });
        EXPECT_EQ(*blocks[0].rbegin(), -31);
        EXPECT_EQ(*blocks[0].begin(), -41);
        EXPECT_EQ(*blocks[1].rbegin(), -42);
        EXPECT_EQ(*blocks[1].begin(), -52);
        // Every id from -1 down to -52 has a pattern, nothing further.
        EXPECT_EQ(maker.StageData.shows.begin()->first, -52);
        // The 6 × 6 board less the net's six faces takes 30 decoys; with 22 candidates that makes
        // 52, plus the six faces themselves.
        EXPECT_EQ(maker.StageData.shows.size(), 52u + 6u);
    }
}

TEST(NwbtRulesTest, SameSeedSamePuzzle) {
    // Two engines with equal seeds, so the second maker starts at the beginning of the stream and
    // does not continue where the first stopped.
    std::mt19937_64 a(99), b(99);
    StageMaker first = Created(), second = Created();
    first.UseRandom(a);
    second.UseRandom(b);
    first.CreateStage();
    second.CreateStage();
    EXPECT_EQ(first.StageData.maps, second.StageData.maps);
    EXPECT_EQ(first.StageData.opts, second.StageData.opts);
}

TEST(NwbtRulesTest, AnswerTestsNeedEveryHoleAnsweredAndRightAnswersForCheckOpt) {
    const std::map<int, std::vector<int>> opts = {{2, {2, -31}}, {3, {3, -42}}};
    struct Case {
        std::map<int, int> answers;
        bool over, right;
    };
    // An answer is right when it is the hole's own id: hole 3 answered with -42 is complete but
    // wrong. The extra entry for 5, which is no hole, changes neither result.
    const Case cases[] = {
        {{}, false, false},
        {{{2, 2}}, false, false},
        {{{2, 2}, {3, -42}}, true, false},
        {{{2, -31}, {3, -42}}, true, false},
        {{{2, 2}, {3, 3}}, true, true},
        {{{2, 2}, {3, 3}, {5, -1}}, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NWBT::CheckOver(opts, c.answers), c.over);
        EXPECT_EQ(NWBT::CheckOpt(opts, c.answers), c.right);
    }
    // With no puzzle yet both hold vacuously; the submit button guards that.
    EXPECT_TRUE(NWBT::CheckOver({}, {}));
    EXPECT_TRUE(NWBT::CheckOpt({}, {}));
}

TEST(NwbtRulesTest, TheCubesGeometryIsFaceRelat) {
    const StageMaker maker = Created();
    auto neg = [](std::array<int, 3> v) { return std::array<int, 3>{-v[0], -v[1], -v[2]}; };
    auto faceAt = [](std::array<int, 3> n) {
        for (int f = 1; f <= 6; ++f)
            if (NWBT::kFaceFrames[f].normal == n) return f;
        // Zero is no face number, so a direction without a matching normal makes the comparison
        // fail.
        return 0;
    };
    for (int f = 1; f <= 6; ++f) {
        const auto& [n, up] = NWBT::kFaceFrames[f];
        // The right edge is the cross product of normal and up: for normal (0, 0, -1) and up (0,
        // 1, 0) it is (1, 0, 0).
        const std::array<int, 3> right = {n[1] * up[2] - n[2] * up[1], n[2] * up[0] - n[0] * up[2],
                                          n[0] * up[1] - n[1] * up[0]};
        // The order up, left, down, right must match the order of the entries in face_relat.
        const std::array<int, 4> around = {faceAt(up), faceAt(neg(right)), faceAt(neg(up)), faceAt(right)};
        EXPECT_EQ(around, maker.face_relat.at(f)) << "face " << f;
    }
}

TEST(NwbtRulesTest, SettingsThatWouldBreakTheGeneratorFallBackToDefaults) {
    struct Case {
        std::int32_t StageMaker::*field;
        std::int32_t value, expected;
        const char* name;
    };
    const Case cases[] = {
        {&StageMaker::MrowCount, 4, 6, "MrowCount"},
        {&StageMaker::McolCount, 3, 6, "McolCount"},
        {&StageMaker::MoptCount, 3, 12, "MoptCount"},
        {&StageMaker::StarSCount, 9, 2, "StarSCount"},
        {&StageMaker::StarLCount, 0, 6, "StarLCount"},
        {&StageMaker::StarLCount, 10, 6, "StarLCount"},
        {&StageMaker::StarRCount, 0, 3, "StarRCount"},
    };
    for (const Case& c : cases) {
        StageMaker maker;
        // One field is spoilt on an otherwise default maker, so exactly one fault is expected and
        // it must name that field.
        maker.*c.field = c.value;
        const auto faults = maker.Created();
        ASSERT_EQ(faults.size(), 1u) << c.name;
        EXPECT_NE(faults[0].find(c.name), std::string::npos) << faults[0];
        EXPECT_EQ(maker.*c.field, c.expected) << c.name;
    }
    // Values the generator copes with are kept: a 5 × 7 board, 4 candidates.
    StageMaker fine;
    fine.MrowCount = 5, fine.McolCount = 7, fine.MoptCount = 4, fine.StarSCount = 8, fine.StarLCount = 8;
    EXPECT_TRUE(fine.Created().empty());
    std::mt19937_64 random(5);
    fine.UseRandom(random);
    // Accepting the settings is not enough: a whole puzzle has to come out of them, with the
    // chosen number of rows and candidates.
    fine.CreateStage();
    EXPECT_EQ(fine.StageData.maps.size(), 5u);
    EXPECT_EQ(fine.StageData.opts.begin()->second.size(), 4u);
}

}  // namespace nwbt_rules_test
