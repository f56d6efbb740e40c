// The checker of tools/nwbt: it proves 10,000 generated puzzles, finds all
// eleven nets and both hole placements, and refuses puzzles with one fault
// put in by hand.
#include "tools/nwbt/net_census.h"
#include "tools/nwbt/stage_proof.h"

#include <gtest/gtest.h>

#include <sstream>

namespace nwbt_checker_test {

using nwbt_tools::ProveStage;

TEST(NwbtCheckerTest, TenThousandSeedsAreProvedAndEveryNetOccurs) {
    std::ostringstream faults;
    const nwbt_tools::Census census = nwbt_tools::CheckSeeds(1, 10000, faults);
    EXPECT_EQ(census.faulty, 0) << faults.str();
    EXPECT_EQ(census.proved, 10000);
    // A cube has eleven nets when turned and mirrored copies count as one, so this number relies
    // on NetShape treating them alike.
    EXPECT_EQ(census.nets.size(), 11u);
    // Either placement about half of the time.
    EXPECT_GT(census.holesSideBySide, 4500);
    // An even split of 10,000 has a standard deviation of 50, so 4500 lies ten deviations below
    // the mean.
    EXPECT_GT(census.holesStacked, 4500);
}

struct Generated {
    // Must stay declared before maker: members are initialised in this order, and maker's
    // initialiser uses random. The fixed seed gives each Generated the same puzzle.
    std::mt19937_64 random{42};
    NWBT::StageMaker maker = nwbt_tools::MakeGenerator(random);
    Generated() { maker.CreateStage(); }
};

TEST(NwbtCheckerTest, TheAnswerIsEachHolesOwnIdsPosition) {
    Generated g;
    const auto proof = ProveStage(g.maker);
    ASSERT_TRUE(proof.sound) << proof.fault;
    ASSERT_EQ(proof.answers.size(), 2u);
    // An answer is an index into the hole's candidate list, not an id, so it is looked up there
    // before the comparison with the hole.
    for (const auto& [hole, at] : proof.answers) EXPECT_EQ(g.maker.StageData.opts.at(hole).at(at), hole);
}

TEST(NwbtCheckerTest, OneFaultPutInByHandIsFound) {
    struct Case {
        const char* what;
        void (*spoil)(NWBT::StageData&);
        const char* fault;
    };
    const Case cases[] = {
        {"a face shown unturned where the fold turns it",
         [](NWBT::StageData& s) {
             // Only a face whose shown pattern differs from its cube pattern can carry this fault;
             // the first one found is spoiled and the rest stay as they are.
             for (int f = 1; f <= 6; ++f)
                 if (*s.shows[f] != *s.cubes[f]) {
                     s.shows[f] = s.cubes[f];
                     return;
                 }
         },
         "is not shown as the fold turns it"},
        {"two faces swapped in the net",
         [](NWBT::StageData& s) {
             for (auto& row : s.opens)
                 for (auto& v : row) v = v == 1 ? 2 : v == 2 ? 1 : v;
         },
         "fold"},
        {"a decoy renumbered",
         [](NWBT::StageData& s) {
             for (auto& row : s.maps)
                 for (auto& v : row)
                     if (v == -3) v = -60;
         },
         "decoys"},
        {"a candidate that looks like the answer",
         [](NWBT::StageData& s) {
             auto& [hole, ids] = *s.opts.begin();
             for (int id : ids)
                 if (id != hole) {
                     // The wrong candidate keeps its id and takes over only the hole's pattern, so
                     // two candidates now look right.
                     s.shows[id] = s.shows[hole];
                     return;
                 }
         },
         "look right"},
        {"a hole's own id missing",
         [](NWBT::StageData& s) {
             auto& [hole, ids] = *s.opts.begin();
             for (int& id : ids)
                 if (id == hole) id = -99;
         },
         "hole"},
    };
    for (const Case& c : cases) {
        // A fresh puzzle for each case keeps the faults from adding up.
        Generated g;
        c.spoil(g.maker.StageData);
        const auto proof = ProveStage(g.maker);
        EXPECT_FALSE(proof.sound) << c.what;
        // The expected text is only a part of the message, enough to tell that the intended check
        // refused the puzzle.
        EXPECT_NE(proof.fault.find(c.fault), std::string::npos) << c.what << ": " << proof.fault;
        EXPECT_TRUE(proof.answers.empty());
    }
}

TEST(NwbtCheckerTest, NetShapeIsTheSameUnderTurnsAndMirrors) {
    const NWBT::IdGrid cross = {{0, 1, 0, 0}, {2, 3, 4, 5}, {0, 6, 0, 0}};
    const NWBT::IdGrid turned = {{0, 2, 0}, {6, 3, 1}, {0, 4, 0}, {0, 5, 0}};
    const NWBT::IdGrid mirrored = {{0, 0, 1, 0}, {5, 4, 3, 2}, {0, 0, 6, 0}};
    EXPECT_EQ(nwbt_tools::NetShape(cross), nwbt_tools::NetShape(turned));
    EXPECT_EQ(nwbt_tools::NetShape(cross), nwbt_tools::NetShape(mirrored));
    // The cross is compared with another valid net, two rows of three overlapping in one column,
    // so a NetShape that answered the same for everything would fail here.
    EXPECT_NE(nwbt_tools::NetShape(cross), nwbt_tools::NetShape({{1, 1, 1, 0, 0}, {0, 0, 1, 1, 1}}));
}

}  // namespace nwbt_checker_test
