// The checker's answers played through the real scene: for 20 seeds in each
// mode the puzzle on screen is the one the checker generates from that seed,
// and tapping the answers it proves and submitting is right every time.
#include "tests/games/nwbt/support/nwbt_stage.h"

#include <gtest/gtest.h>

namespace nwbt_replay_test {

using nwbt_test::NwbtStage;

// What the checker makes of `seed` on its own: its generator, its proof.
nwbt_tools::StageProof CheckerAnswers(std::uint64_t seed, NWBT::StageData& generated) {
    std::mt19937_64 random(seed);
    NWBT::StageMaker maker = nwbt_tools::MakeGenerator(random);
    maker.CreateStage();
    generated = maker.StageData;
    return nwbt_tools::ProveStage(maker);
}

void PlayAnswers(NwbtStage& stage, const nwbt_tools::StageProof& proof) {
    for (int hole : stage.holes()) stage.answer(hole, proof.answers.at(hole));
    stage.submit();
}

TEST(NwbtReplayTest, TheCheckersAnswersAreRightInEveryMode) {
    NwbtStage stage;
    auto& app = stage.app();
    for (const char* mode : {"SimpleBtn", "DifficultyBtn", "ChallengeBtn"}) {
        for (std::uint64_t seed = 100; seed < 120; ++seed) {
            SCOPED_TRACE(std::string(mode) + " seed " + std::to_string(seed));
            if (!app.active("Canvas/StartPanel")) {
                ASSERT_TRUE(app.tap("Canvas/OverPanel/ReplayBtn"));  // 选择模式
            }
            app.world().random().reseed(seed);
            stage.choose(mode);
            NWBT::StageData generated;
            const auto proof = CheckerAnswers(seed, generated);
            ASSERT_TRUE(proof.sound) << proof.fault;
            EXPECT_EQ(stage.data().StageData.maps, generated.maps) << "the seed repeats the puzzle";
            EXPECT_EQ(stage.data().StageData.opts, generated.opts);
            PlayAnswers(stage, proof);
            // The challenge goes on through its reloads; later puzzles come
            // from the same random stream, and the checker proves them on screen.
            for (int k = 2; std::string(mode) == "ChallengeBtn" && k <= 3; ++k) {
                ASSERT_TRUE(app.active("Canvas/GGPanel"));
                ASSERT_TRUE(app.tap("Canvas/GGPanel/NextBtn"));
                app.frames(2);
                ASSERT_EQ(NWBT::NWBTData::dicFieldNumber, k);
                PlayAnswers(stage, stage.proof());
            }
            ASSERT_TRUE(app.active("Canvas/OverPanel"));
            EXPECT_EQ(app.text("Canvas/OverPanel/title"), "正确");
        }
    }
}

}  // namespace nwbt_replay_test
