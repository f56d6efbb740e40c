#pragma once
// TestApp: the real program, headless, in-process, on a fresh data directory.
// Step frames, tap objects by scene path, read texts, drag between points,
// draw strokes through points, take screenshots, read what was reported to
// analytics.
#include "app/gestures.h"
#include "app/program.h"
#include "engine/backends/headless_backend.h"
#include "engine/core/clock.h"
#include "engine/ui/graphic.h"
#include "tests/support/scratch_dir.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A fresh directory under the system temp folder, removed on destruction.
using TempDir = ScratchDir;

class TestApp {
public:
    // The teen-mode overlay offers teen mode at every start, over every
    // scene. A test app dismisses that offer before the first frame (as its
    // "我知道了" does) unless the test is about the teen mode.
    enum class TeenOffer { Dismissed, Shown };

    // `tweak` may change the options before the program is built.
    explicit TestApp(std::function<void(ProgramOptions&)> tweak = {}, TeenOffer offer = TeenOffer::Dismissed);

    Program& program() { return *program_; }
    engine::World& world() { return program_->world(); }
    engine::HeadlessBackend& backend();
    const std::filesystem::path& dataDir() const { return dir_.path(); }

    // A scene of the test's own, built by `build`: the program switches to it
    // and runs until its components have started.
    static constexpr int kOwnScene = 70;
    void openScene(std::function<void(engine::World&)> build);

    void frames(int n = 1);
    void wait(float seconds);
    // Steps frames until `done` holds, `most` frames at the most; whether it held.
    bool framesUntil(const std::function<bool()>& done, int most = 300);
    // The same while a real server on loopback answers on its own time: a
    // 5 ms pause after each frame, 600 frames (about 3 s) at the most.
    bool waitForServer(const std::function<bool()>& done);
    // Queues a key press (SDL name) for the next frame; steps none.
    void pressKey(const std::string& name);
    // Taps the centre of the active object at `path`; fails the test (and
    // returns false) when it cannot.
    bool tap(const std::string& path);
    // Drags between points in reference pixels (720 × 1280, y down).
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3f);
    // Presses on the first point, moves through every point in order over
    // `seconds`, releases on the last (reference pixels): a drawn line.
    void stroke(const std::vector<engine::Vec2>& points, float seconds = 0.3f);
    // The text of the Text component at `path` ("" and a test failure when missing).
    std::string text(const std::string& path);
    bool active(const std::string& path);
    bool screenshot(const std::filesystem::path& png) { return program_->runtime().screenshot(png); }
    const engine::DrawList& lastFrame() { return program_->runtime().lastFrame(); }
    // Every line of analytics.jsonl.
    std::vector<nlohmann::json> analytics() const;
    // Labels of the analytics events with `id`, in order.
    std::vector<std::string> events(const std::string& id) const;
    // The toast showing ("" when none is).
    std::string toast();
    // Closes any advert on screen (tapping its close button once it shows),
    // `most` frames at the most.
    void closeAdverts(int most = 200);
    // Values in the settings store.
    int storedInt(const std::string& key, int fallback = 0);
    std::string storedString(const std::string& key);
    // Puts the program on a wall clock the test sets (local date, hour,
    // weekday); set it before the first frame for start-up to see it.
    engine::ManualClock& clock();

private:
    void play(Gesture gesture);

    TempDir dir_;
    std::unique_ptr<Program> program_;
    std::shared_ptr<engine::ManualClock> clock_;
};

}  // namespace testing_support
