// Quick taps are never lost: a player's taps come as fast as the window
// reports them, a press and its release in one frame, while the hint ring
// still pulses over the first hole; every one of them lands, in order.
#include "engine/runtime/locate.h"
#include "tests/games/nwbt/support/nwbt_stage.h"

#include <gtest/gtest.h>

#include <optional>

namespace nwbt_quick_input_test {

using nwbt_test::NwbtStage;

// The centre of the object at `path` in window pixels, shown or not.
engine::Vec2 CentreOf(NwbtStage& stage, const std::string& path) {
    auto& app = stage.app();
    engine::GameObject* o = app.world().find(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    const bool shown = o->parent()->activeSelf(), self = o->activeSelf();
    o->parent()->setActive(true);
    o->setActive(true);
    if (engine::GameObject* panel = app.world().find("Canvas/Options/OptPanel")) panel->setActive(true);
    const auto at = engine::screenCenterOf(app.world(), app.program().runtime().viewport(), *o);
    EXPECT_TRUE(at) << path;
    o->setActive(self);
    o->parent()->setActive(shown);
    return at.value_or(engine::Vec2{});
}

// Queues a press and its release at `at` (window pixels), as one quick tap.
void QueueTap(NwbtStage& stage, engine::Vec2 at) {
    using Kind = engine::InputEvent::Kind;
    stage.queuePointer(Kind::PointerDown, at);
    stage.queuePointer(Kind::PointerUp, at);
}

TEST(NwbtQuickInputTest, TapsOneAFrameWhileTheHintPulsesAllLand) {
    struct Case {
        const char* name;
        bool oneFrame;  // all four taps in a single frame
    };
    for (const Case& c : {Case{"a tap a frame", false}, Case{"four taps in one frame", true}}) {
        SCOPED_TRACE(c.name);
        NwbtStage stage;
        stage.choose("DifficultyBtn");
        ASSERT_TRUE(stage.app().active("Canvas/HintMarker")) << "the hint ring pulses";
        const auto proof = stage.proof();
        const auto holes = stage.holes();
        // The candidates show only once a hole is chosen: their places are
        // read before any tap, with the panel hidden again before a frame runs.
        // A candidate of the second six is reached by the arrow first.
        struct Taps {
            engine::Vec2 hole;
            std::optional<engine::Vec2> arrow;
            engine::Vec2 candidate;
        };
        std::vector<Taps> taps;
        for (int hole : holes) {
            const int at = proof.answers.at(hole);
            taps.push_back({CentreOf(stage, stage.holePath(hole)),
                            at >= 6 ? std::optional(CentreOf(stage, "Canvas/Options/NextBtn")) : std::nullopt,
                            CentreOf(stage, NwbtStage::CandidatePath(at))});
        }
        stage.opts().OptPanel->setActive(false);
        for (const auto& [hole, arrow, candidate] : taps) {
            QueueTap(stage, hole);
            if (!c.oneFrame) stage.app().frames(1);
            if (arrow) {
                QueueTap(stage, *arrow);
                if (!c.oneFrame) stage.app().frames(1);
            }
            QueueTap(stage, candidate);
            if (!c.oneFrame) stage.app().frames(1);
        }
        stage.app().frames(1);
        EXPECT_EQ(stage.map().xz_opts.size(), 2u);
        for (int hole : holes) EXPECT_EQ(stage.map().xz_opts[hole], hole) << "hole " << hole << " answered right";
        stage.submit();
        EXPECT_EQ(stage.app().text("Canvas/OverPanel/title"), "正确");
    }
}

}  // namespace nwbt_quick_input_test
