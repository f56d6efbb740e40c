/*
 * Runs one Program in-process and moves it forward only when a test asks. Gestures and key presses
 * become input events, program_->frame() advances the program with them, and the readers then look
 * at the scene, the settings store or the analytics file. Time inside the program is counted in
 * frames of options().dt, so waits and gesture lengths are turned into frame counts; waitForServer
 * alone also lets real time pass.
 */
#include "tests/support/test_app.h"

#include "engine/store/settings_service.h"
#include "teen/panel_controy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace testing_support {

// The defaults are filled in first so that `tweak` can override each of them, including the data
// directory and the closed-port addresses. Changes made after the Program is built would come too
// late, as the options are moved into it.
TestApp::TestApp(std::function<void(ProgramOptions&)> tweak, TeenOffer offer) {
    ProgramOptions options;
    options.headless = true;
    options.dataDir = dir_.path();
    options.resources = PUZZLES_RESOURCE_DIR;
    options.seed = 1;
    options.logLevel = "warn";
    // No server unless a test starts one: port 9 (discard) is closed here, so
    // the program runs on its fallbacks whatever else listens on this machine.
    options.server = "http://127.0.0.1:9";
    options.geo = "http://127.0.0.1:9";
    if (tweak) tweak(options);
    program_ = std::make_unique<Program>(std::move(options));
    if (offer == TeenOffer::Dismissed)
        if (auto* overlay = PanelControy::nInstace.get()) overlay->CloseFCM();
}

// The manual clock is created on the first call, starting at the present time, and later calls
// return the same one. A test that never calls this leaves the program on the clock it was built
// with.
engine::ManualClock& TestApp::clock() {
    if (!clock_) {
        clock_ = std::make_shared<engine::ManualClock>(std::chrono::system_clock::now());
        world().setClock(clock_);
    }
    return *clock_;
}

engine::HeadlessBackend& TestApp::backend() {
    // The cast is unchecked: it holds only while the program runs on the headless backend, so a
    // `tweak` that selects another one rules out this call and pressKey().
    return static_cast<engine::HeadlessBackend&>(program_->backend());
}

void TestApp::openScene(std::function<void(engine::World&)> build) {
    frames(1);
    world().registerScene(kOwnScene, std::move(build));
    world().loadScene(kOwnScene);
    frames(2);  // switch at the end of the first, start in the second
}

void TestApp::frames(int n) {
    for (int i = 0; i < n; ++i) program_->frame();
}

void TestApp::wait(float seconds) {
    // Rounded, not truncated, because a float quotient can land just below a whole number: with a
    // dt of 1/60, 0.5 s gives 30 frames, not 29.
    frames(static_cast<int>(std::lround(seconds / program_->options().dt)));
}

bool TestApp::framesUntil(const std::function<bool()>& done, int most) {
    // `done` is asked before each frame, so a condition that already holds costs no frame. It is
    // asked once more after the loop, which catches a change made by the last frame; it must
    // therefore bear repeated calls.
    for (int i = 0; i < most && !done(); ++i) frames(1);
    return done();
}

bool TestApp::waitForServer(const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) {
        frames(1);
        // Frames advance only the program's own time, while the server is another process that
        // needs real time to answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

void TestApp::pressKey(const std::string& name) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::Key;
    e.key = name;
    backend().inject(e);
}

void TestApp::play(Gesture gesture) {
    while (!gesture.done()) {
        // One batch of events goes in before each frame, so the program sees the gesture spread
        // over time rather than all at once.
        for (const auto& e : gesture.next()) program_->runtime().events().queue(e);
        program_->frame();
    }
}

bool TestApp::tap(const std::string& path) {
    std::string error;
    std::optional<Gesture> gesture = TapGesture(world(), program_->runtime().viewport(), path, error);
    if (!gesture) {
        ADD_FAILURE() << "cannot tap: " << error;
        return false;
    }
    play(std::move(*gesture));
    return true;
}

void TestApp::drag(engine::Vec2 from, engine::Vec2 to, float seconds) { stroke({from, to}, seconds); }

void TestApp::stroke(const std::vector<engine::Vec2>& points, float seconds) {
    auto& rt = program_->runtime();
    std::vector<engine::Vec2> window;
    // Gestures work in screen pixels while callers give reference pixels, so each point is
    // converted with the current viewport.
    for (engine::Vec2 p : points) window.push_back(rt.referenceToScreen(p));
    play(StrokeGesture(std::move(window), std::lround(seconds / program_->options().dt)));
}

std::string TestApp::text(const std::string& path) {
    engine::GameObject* o = world().find(path);
    auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    if (!t) {
        ADD_FAILURE() << "no text at " << path;
        return {};
    }
    return t->text;
}

bool TestApp::active(const std::string& path) {
    engine::GameObject* o = world().find(path);
    return o && o->activeInHierarchy();
}

std::vector<nlohmann::json> TestApp::analytics() const {
    std::vector<nlohmann::json> lines;
    // The file is read afresh on each call. A missing file gives an empty list, and a line that is
    // not valid JSON throws.
    std::ifstream in(dir_.path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::vector<std::string> TestApp::events(const std::string& id) const {
    std::vector<std::string> labels;
    for (const auto& line : analytics())
        if (line.value("type", "") == "event" && line.value("id", "") == id) labels.push_back(line.value("label", ""));
    return labels;
}

// Checking active() first keeps an absent toast from being recorded as a test failure by text().
std::string TestApp::toast() { return active("GameRoot/Toast/Text") ? text("GameRoot/Toast/Text") : ""; }

void TestApp::closeAdverts(int most) {
    // The overlay is looked up again each round, since a tap runs frames that may remove it.
    for (int i = 0; i < most && world().find("AdOverlay"); ++i) {
        if (active("AdOverlay/CloseBtn")) tap("AdOverlay/CloseBtn");
        else frames(1);
    }
}

int TestApp::storedInt(const std::string& key, int fallback) {
    return world().system<engine::SettingsService>()->store().getInt(key, fallback);
}

std::string TestApp::storedString(const std::string& key) {
    return world().system<engine::SettingsService>()->store().getString(key, "");
}

}  // namespace testing_support
