// A member action calls its component's member while the component lives
// and does nothing once it is destroyed.
#include "engine/core/world.h"
#include "shell/play/member_action.h"

#include <gtest/gtest.h>

namespace play_member_action_test {

class Counter : public engine::Component {
public:
    std::string typeName() const override { return "Counter"; }
    int presses = 0;
    void Press() { ++presses; }
    bool Save() { return ++presses > 0; }
};

TEST(MemberActionTest, CallsWhileTheTargetLivesAndNotAfter) {
    engine::World world;
    engine::GameObject& o = world.createObject("Target");
    Counter& counter = o.addComponent<Counter>();
    const auto press = play::MemberAction(counter, &Counter::Press);
    const auto save = play::MemberAction(counter, &Counter::Save);  // a member that answers
    press();
    save();
    EXPECT_EQ(counter.presses, 2);
    world.destroy(o);
    world.endFrame();
    press();  // the target is gone: nothing, and no crash
    save();
}

}  // namespace play_member_action_test
