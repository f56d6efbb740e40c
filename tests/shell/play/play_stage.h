#pragma once
// Stages for the play-kit tests: the real program headless with a scene of
// the test's own (the kit's components need the running services: the
// toast, the adverts, the leaderboard client, the hub to go back to).
#include "engine/backends/headless_backend.h"
#include "tests/shell/feedback/feedback_stage.h"

#include <string>
#include <vector>

namespace play_testing {

using feedback_testing::AppWithScene;
using feedback_testing::kTestScene;

// Presses a key for the next frame.
inline void PressKey(testing_support::TestApp& app, const std::string& key) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::Key;
    e.key = key;
    app.backend().inject(e);
}

// The toast showing ("" when none is).
inline std::string Toast(testing_support::TestApp& app) {
    return app.active("GameRoot/Toast/Text") ? app.text("GameRoot/Toast/Text") : "";
}

// Labels of the analytics events with `id`, in order.
inline std::vector<std::string> Events(const testing_support::TestApp& app, const std::string& id) {
    std::vector<std::string> labels;
    for (const auto& line : app.analytics())
        if (line.value("type", "") == "event" && line.value("id", "") == id) labels.push_back(line.value("label", ""));
    return labels;
}

}  // namespace play_testing
