// The unfolding demonstration, seeded: each press moves one face out into a
// neighbour's plane and carries the faces moved onto it before; once no face
// can move, presses change nothing.
#include "games/nwbt/zk_controy.h"
#include "tests/games/nwbt/support/nwbt_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace nwbt_demonstration_test {

using engine::Vec3;
using nwbt_test::NwbtStage;

// Works on the live ZKControy singleton, so a NwbtStage has to exist before Demo() or
// WorldPositions() is called. The first test snapshots the faces' world positions around each tap,
// derives the moved faces from the difference, and checks them against the mover (xyZK), its
// target (fx) and the attachments that Carried walks. The second sets the demonstration's state by
// hand to reach a dead end directly.
NWBT::ZKControy& Demo() { return *NWBT::ZKControy::nInstace; }

// Keyed by object name, so two faces sharing a name would collapse into one entry. The positions
// are copies, so a snapshot outlasts the next press.
std::map<std::string, Vec3> WorldPositions() {
    std::map<std::string, Vec3> at;
    for (const auto& face : Demo().cubePanel) at[face->gameObject().name()] = face->gameObject().position();
    return at;
}

// The faces attached to `face`, and theirs, depth first.
void Carried(const NWBT::CubePanel& face, std::vector<const NWBT::CubePanel*>& out) {
    for (const auto& a : face.glAllCube) {
        out.push_back(a.get());
        Carried(*a, out);
    }
}

TEST(NwbtDemonstrationTest, EachPressMovesOneFaceWithTheFacesOnItUntilNoneCanMove) {
    int carryingMoves = 0;
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        nwbt_test::StageSetup setup;
        setup.seed = seed;
        NwbtStage stage(setup);
        stage.choose("SimpleBtn");
        engine::GameObject& cube = Demo().gameObject();
        int moves = 0;
        // Five moves at the most, plus the press that finds nothing, make six; eight presses leave
        // room to reach the break below.
        for (int press = 0; press < 8; ++press) {
            const auto before = WorldPositions();
            ASSERT_TRUE(stage.app().tap("Canvas/Demo/ZKBtn"));
            const auto after = WorldPositions();
            std::vector<const NWBT::CubePanel*> moved;
            for (const auto& face : Demo().cubePanel)
                if ((after.at(face->gameObject().name()) - before.at(face->gameObject().name())).length() > 1e-4f)
                    moved.push_back(face.get());
            // The local positions checked further down are measured against the cube, so a face
            // left under another parent would make those sums meaningless.
            for (const auto& face : Demo().cubePanel)
                EXPECT_EQ(face->gameObject().parent(), &cube) << "every face back on the cube";
            if (moved.empty()) {
                // Nothing left to move: this press and the next change nothing.
                EXPECT_TRUE(!Demo().xyZK);
                ASSERT_TRUE(stage.app().tap("Canvas/Demo/ZKBtn"));
                EXPECT_EQ(WorldPositions(), before);
                break;
            }
            ++moves;
            // Dereferenced after the empty case has left the loop, because xyZK is null once
            // nothing could move.
            NWBT::CubePanel& mover = *Demo().xyZK;
            EXPECT_TRUE(mover.isType);
            const Vec3 step = after.at(mover.gameObject().name()) - before.at(mover.gameObject().name());
            std::vector<const NWBT::CubePanel*> carried;
            // The walk goes down from the mover, so the mover itself is not in the list; hence the
            // + 1 in the count below.
            Carried(mover, carried);
            carryingMoves += carried.empty() ? 0 : 1;
            EXPECT_EQ(moved.size(), carried.size() + 1) << "only the face and what it carries move";
            for (const NWBT::CubePanel* c : carried)
                EXPECT_LT((after.at(c->gameObject().name()) - before.at(c->gameObject().name()) - step).length(), 1e-4f)
                    << c->gameObject().name() << " moves with " << mover.gameObject().name();
            // The face now lies in its neighbour's plane, twice as far out.
            const Vec3 p = mover.gameObject().localPosition(), f = Demo().fx->gameObject().localPosition();
            // A face of the cube sits 0.5 from its centre. With the neighbour at (0.5, 0, 0), a
            // face laid beside it in that plane is at (0.5, 1, 0), and the absolute values add up
            // to 1.5.
            EXPECT_NEAR(std::abs(p.x) + std::abs(p.y) + std::abs(p.z), 1.5f, 1e-4f);
            EXPECT_NEAR(std::abs(f.x) + std::abs(f.y) + std::abs(f.z), 0.5f, 1e-4f) << "onto a face of the cube";
            EXPECT_TRUE(std::find_if(Demo().fx->glAllCube.begin(), Demo().fx->glAllCube.end(),
                                     [&](const auto& r) { return r.get() == &mover; }) != Demo().fx->glAllCube.end());
        }
        EXPECT_GE(moves, 1);
        EXPECT_LE(moves, 5) << "the fixed face never moves";
        EXPECT_FALSE(Demo().gdPanel->isType);
    }
    // Without this, the checks on carried faces could pass on empty lists for all six seeds.
    EXPECT_GT(carryingMoves, 0) << "some seed moves a face that carries others";
}

TEST(NwbtDemonstrationTest, TheLastFaceOppositeTheFixedOneStaysWhereItIs) {
    NwbtStage stage;
    NWBT::ZKControy& demo = Demo();
    NWBT::CubePanel& fixed = *demo.cubePanel[0];
    NWBT::CubePanel& last = *fixed.wgPanel;
    demo.gdPanel.reset(&fixed);
    demo.needCubePanel = {engine::Ref<NWBT::CubePanel>(last)};
    // Marks the four faces around the last one as already moved, which leaves it no neighbour to
    // unfold onto.
    for (const auto& face : demo.cubePanel)
        if (face.get() != &fixed && face.get() != &last) face->isType = true;
    const Vec3 where = last.gameObject().localPosition();
    EXPECT_FALSE(demo.ZKRandom());
    demo.ZKClick();
    EXPECT_EQ(last.gameObject().localPosition(), where);
    EXPECT_FALSE(last.isType);
}

}  // namespace nwbt_demonstration_test
