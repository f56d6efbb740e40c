// Trigger reports: begin and end of overlaps between moving objects,
// computed after the frame's movement (tweens included), once per entry and
// exit, and an end whenever a collider goes away.
#include "physics_fixture.h"

#include <cmath>
#include <functional>
#include <random>
#include <string>

namespace {

using engine::GameObject;
using engine::Vec2;
using physics_test::PhysicsTest;
using physics_test::TriggerProbe;

using TriggerTest = PhysicsTest;

// Journals "<frame>:enter:<other>" so the frame of each report can be checked.
class FrameProbe : public engine::Component {
public:
    explicit FrameProbe(std::vector<std::string>& journal) : journal_(journal) {}
    void onTriggerEnter(engine::Component& other) override { note("enter:", other); }
    void onTriggerExit(engine::Component& other) override { note("exit:", other); }

private:
    void note(const char* what, engine::Component& other) {
        journal_.push_back(std::to_string(world().time().frameCount) + ":" + what + other.gameObject().name());
    }
    std::vector<std::string>& journal_;
};

TEST_F(TriggerTest, ATweenedObjectPassingThroughReportsOneEnterAndOneExitInTheFramesItMoves) {
    std::vector<std::string> moverHeard, wallHeard;
    GameObject& mover = boxAt("Mover", {-4, 0});
    mover.addComponent<FrameProbe>(moverHeard);
    GameObject& wall = boxAt("Wall", {0, 0});
    wall.addComponent<FrameProbe>(wallHeard);
    tweens.moveTo(mover, {4, 0, 0}, 1.0f);  // 8 units in 32 frames: a quarter unit a frame

    long firstOverlapping = -1, firstApart = -1;
    for (int i = 0; i < 40; ++i) {
        frames();
        float x = mover.position().x;
        // Read after the frame has ended, so a match with the probe's number also needs the count
        // to stay put from the report until then.
        long frame = world.time().frameCount;
        // The expected frames come from positions. Two unit boxes overlap while their centres are
        // less than 1 apart; at exactly 1 they touch. From -4 in quarter steps, move 12 reaches -1
        // and only touches, move 13 reaches -0.75 and enters, and move 20 reaches 1 and leaves.
        if (firstOverlapping < 0 && std::abs(x) < 1) firstOverlapping = frame;
        if (firstOverlapping >= 0 && firstApart < 0 && std::abs(x) >= 1) firstApart = frame;
    }
    ASSERT_GT(firstOverlapping, 0);
    ASSERT_GT(firstApart, firstOverlapping);
    // Reported in the very frame the tween moved the objects into (out of) each other.
    std::string in = std::to_string(firstOverlapping), out = std::to_string(firstApart);
    // Compares the whole journal, so a repeated report or one in a neighbouring frame fails as
    // well.
    EXPECT_EQ(moverHeard, (std::vector<std::string>{in + ":enter:Wall", out + ":exit:Wall"}));
    EXPECT_EQ(wallHeard, (std::vector<std::string>{in + ":enter:Mover", out + ":exit:Mover"}));
}

TEST_F(TriggerTest, EveryComponentOfBothObjectsHearsWithTheOtherCollider) {
    std::vector<std::string> second;
    GameObject& a = boxAt("A", {0, 0});
    a.addComponent<TriggerProbe>(journal);
    a.addComponent<TriggerProbe>(second);
    GameObject& b = circleAt("B", {0.5f, 0}, 0.5f);
    engine::Component* reported = nullptr;
    struct Catch : engine::Component {
        std::function<void(engine::Component&)> fn;
        void onTriggerEnter(engine::Component& other) override { fn(other); }
    };
    // Has to be set before the first frame, since calling an empty std::function throws.
    b.addComponent<Catch>().fn = [&](engine::Component& other) { reported = &other; };
    frames();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter:B"}));
    EXPECT_EQ(second, (std::vector<std::string>{"enter:B"}));
    // The argument is the collider on the other object, not one of the probes beside it.
    EXPECT_EQ(reported, a.getComponent<engine::BoxCollider2D>());
    frames(3);  // still overlapping: nothing more
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TriggerTest, CollidersOnOneObjectNeverReportEachOther) {
    GameObject& a = boxAt("A", {0, 0});
    // The circle shares the object's origin with the box, so the two would meet if colliders of
    // one object were paired.
    a.addComponent<engine::CircleCollider2D>();
    a.addComponent<TriggerProbe>(journal);
    frames(2);
    EXPECT_TRUE(journal.empty());
    // The pair is not merely silent: it does not count as a contact either.
    EXPECT_EQ(physics.contactCount(), 0u);
}

// Each way a collider can leave: the survivor hears one exit at once; the
// leaving object hears its own exit only when it lives on.
TEST_F(TriggerTest, AnEndIsReportedOnceHoweverTheOtherColliderGoesAway) {
    struct Case {
        std::string how;
        std::function<void(engine::World&, GameObject& leaving)> leave;
        bool leavingHearsExit;
    };
    const Case cases[] = {
        {"object destroyed", [](engine::World& w, GameObject& o) { w.destroy(o); }, false},
        {"parent destroyed", [](engine::World& w, GameObject& o) { w.destroy(*o.parent()); }, false},
        {"collider destroyed",
         [](engine::World& w, GameObject& o) { w.destroy(*o.getComponent<engine::BoxCollider2D>()); }, true},
        {"collider disabled",
         [](engine::World&, GameObject& o) { o.getComponent<engine::BoxCollider2D>()->setEnabled(false); }, true},
        {"object deactivated", [](engine::World&, GameObject& o) { o.setActive(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Declared before the world of this case, so both journals still exist if a probe reports
        // during its teardown.
        std::vector<std::string> stays, leaves;
        engine::World w;
        w.addSystem(std::make_unique<engine::Physics2D>());
        GameObject& stay = w.createObject("Stay");
        stay.addComponent<engine::BoxCollider2D>();
        stay.addComponent<TriggerProbe>(stays);
        GameObject& holder = w.createObject("Holder");
        // Neither object is moved and both boxes keep their default size, so they coincide and the
        // contact begins in the first step.
        GameObject& leaving = w.createObject("Leaving", &holder);
        leaving.addComponent<engine::BoxCollider2D>();
        leaving.addComponent<TriggerProbe>(leaves);
        w.step(kFrame);
        w.endFrame();
        ASSERT_EQ(stays, (std::vector<std::string>{"enter:Leaving"}));

        c.leave(w, leaving);
        // Runs several frames so that a second exit, for instance when a destruction is completed,
        // would show up in the journals.
        for (int i = 0; i < 3; ++i) {
            w.step(kFrame);
            w.endFrame();
        }
        EXPECT_EQ(stays, (std::vector<std::string>{"enter:Leaving", "exit:Leaving"}));
        EXPECT_EQ(leaves, c.leavingHearsExit ? (std::vector<std::string>{"enter:Stay", "exit:Stay"})
                                             : (std::vector<std::string>{"enter:Stay"}));
    }
}

TEST_F(TriggerTest, AReactivatedColliderEntersAgain) {
    GameObject& a = boxAt("A", {0, 0});
    a.addComponent<TriggerProbe>(journal);
    GameObject& b = boxAt("B", {0.5f, 0});
    frames();
    // Switching B off must also forget the contact. If it were remembered, the overlap would look
    // unchanged later and no second enter would come.
    b.setActive(false);
    frames();
    b.setActive(true);
    frames();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter:B", "exit:B", "enter:B"}));
}

// A star taken on contact: the handler destroys the star, which then hears
// nothing more; the taker hears one exit when it goes. A changer that turns
// its own collider off in its enter ends the contact at once. Nothing
// touches freed memory (ASan).
TEST_F(TriggerTest, AHandlerMayDestroyOrDisableWhatItTouches) {
    struct Collector : engine::Component {
        std::vector<std::string>* journal;
        void onTriggerEnter(engine::Component& other) override {
            const std::string& name = other.gameObject().name();
            journal->push_back((name == "Star" ? "took:" : "touched:") + name);
            if (name == "Star") world().destroy(other.gameObject());
        }
        void onTriggerExit(engine::Component& other) override {
            // The other collider can still be read during the exit even when it is marked
            // destroyed, and the suffix records which kind of exit this was.
            journal->push_back("left:" + other.gameObject().name() + (other.destroyed() ? "(gone)" : ""));
        }
    };
    struct Shy : engine::Component {
        void onTriggerEnter(engine::Component&) override {
            gameObject().getComponent<engine::BoxCollider2D>()->setEnabled(false);
        }
    };
    GameObject& square = boxAt("Square", {0, 0});
    square.addComponent<Collector>().journal = &journal;
    // This probe writes to the same journal, so a report the star still heard would appear there
    // as "enter:Square" or "exit:Square".
    boxAt("Star", {0.5f, 0}).addComponent<TriggerProbe>(journal);
    boxAt("Changer", {-0.5f, 0}).addComponent<Shy>();  // only touches the star
    frames(3);
    // Square takes the star and marks it destroyed, which silences the star's own probe. Square
    // then meets Changer, whose handler turns its collider off, so that exit follows directly. The
    // star's exit comes last, marked as gone. Star and Changer share just the edge at x = 0, so
    // they add no entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"took:Star", "touched:Changer", "left:Changer", "left:Star(gone)"}));
    EXPECT_EQ(physics.contactCount(), 0u);
}

// The sweep must find exactly the pairs a test of every pair finds.
TEST_F(TriggerTest, ContactsMatchABruteForceCountAmongManyMovingColliders) {
    // The fixed seed repeats the same layout from run to run, so a failure can be reproduced.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-10, 10), size(0.2f, 2.5f), angle(0, 360);
    std::vector<engine::Collider2D*> colliders;
    for (int i = 0; i < 150; ++i) {
        GameObject& o = world.createObject("Collider");
        o.setLocalPosition({pos(rng), pos(rng), 0});
        o.setLocalEulerAngles({0, 0, angle(rng)});
        // Makes 50 circles and 100 boxes, so pairs of like and of mixed shapes can occur.
        if (i % 3 == 0) {
            auto& c = o.addComponent<engine::CircleCollider2D>();
            c.radius = size(rng) / 2;
            colliders.push_back(&c);
        } else {
            auto& b = o.addComponent<engine::BoxCollider2D>();
            b.size = {size(rng), size(rng)};
            colliders.push_back(&b);
        }
    }
    for (int round = 0; round < 5; ++round) {
        // The frame comes before the shapes are read, and the moves come after the comparison, so
        // both counts describe the same positions.
        frames();
        std::vector<engine::Shape2D> shapes;
        for (engine::Collider2D* c : colliders) shapes.push_back(c->worldShape());
        std::size_t expected = 0;
        // Starting at i + 1 counts each unordered pair once, 150 × 149 / 2 = 11175 tests a round.
        // The bool from overlaps adds 0 or 1.
        for (std::size_t i = 0; i < shapes.size(); ++i)
            for (std::size_t j = i + 1; j < shapes.size(); ++j) expected += engine::overlaps(shapes[i], shapes[j]);
        // Without this, a round in which nothing touched would pass with 0 on both sides.
        EXPECT_GT(expected, 0u);
        EXPECT_EQ(physics.contactCount(), expected) << "round " << round;
        for (engine::Collider2D* c : colliders) {
            // Moves each collider by up to 1 unit per axis, a distance similar to its size, so
            // contacts can both end and begin between rounds.
            Vec2 step{pos(rng) / 10, pos(rng) / 10};
            c->gameObject().setLocalPosition(c->gameObject().localPosition() + engine::Vec3(step));
        }
    }
}

}  // namespace
