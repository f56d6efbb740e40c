/*
 * Feeds pointer events straight into the runtime's queue and steps frames only between groups of
 * taps, so a single frame can find several whole taps waiting.
 */
#include "tests/support/tap_burst.h"

#include "engine/runtime/locate.h"

#include <gtest/gtest.h>

namespace testing_support {

void TapBurst(TestApp& app, const std::vector<const engine::GameObject*>& targets, int perFrame) {
    auto& runtime = app.program().runtime();
    int queued = 0;
    for (const engine::GameObject* target : targets) {
        ASSERT_NE(target, nullptr);
        const auto centre = engine::screenCenterOf(app.world(), runtime.viewport(), *target);
        ASSERT_TRUE(centre) << target->name() << " is not on screen";
        for (auto kind : {engine::InputEvent::Kind::PointerMove, engine::InputEvent::Kind::PointerDown,
                          engine::InputEvent::Kind::PointerUp}) {
            engine::InputEvent e;
            e.kind = kind;
            e.pos = *centre;
            runtime.events().queue(e);
        }
        // With 5 targets and perFrame 2 this steps after taps 2 and 4, and the step after the loop
        // takes tap 5. perFrame must not be 0.
        if (++queued % perFrame == 0) app.frames(1);
    }
    app.frames(1);
}

}  // namespace testing_support
