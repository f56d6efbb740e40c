#include "tests/support/test_app.h"

#include "app/gestures.h"
#include "teen/panel_controy.h"

#include <gtest/gtest.h>

#include <fstream>

namespace testing_support {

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

engine::ManualClock& TestApp::clock() {
    if (!clock_) {
        clock_ = std::make_shared<engine::ManualClock>(std::chrono::system_clock::now());
        world().setClock(clock_);
    }
    return *clock_;
}

engine::HeadlessBackend& TestApp::backend() {
    return static_cast<engine::HeadlessBackend&>(program_->backend());
}

void TestApp::frames(int n) {
    for (int i = 0; i < n; ++i) program_->frame();
}

void TestApp::wait(float seconds) {
    frames(static_cast<int>(std::lround(seconds / program_->options().dt)));
}

void TestApp::play(const std::vector<std::vector<engine::InputEvent>>& batches) {
    for (const auto& batch : batches) {
        for (const auto& e : batch) program_->runtime().events().queue(e);
        program_->frame();
    }
}

bool TestApp::tap(const std::string& path) {
    std::string error;
    auto gesture = TapGesture(world(), program_->runtime().viewport(), path, error);
    if (gesture.empty()) {
        ADD_FAILURE() << "cannot tap: " << error;
        return false;
    }
    play(gesture);
    return true;
}

void TestApp::drag(engine::Vec2 from, engine::Vec2 to, float seconds) {
    auto& rt = program_->runtime();
    play(DragGesture(rt.referenceToScreen(from), rt.referenceToScreen(to),
                     std::lround(seconds / program_->options().dt)));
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
    std::ifstream in(dir_.path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace testing_support
