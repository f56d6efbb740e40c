/*
 * Sets up a program on an emptied data directory, steps it and feeds it pointer input, then tears
 * it down. The constructor puts everything the program reads at start in place before building it;
 * after close() there is no program left, so the stepping and pointer calls must come earlier.
 */
#include "bench/engine/bench_program.h"

#include "engine/runtime/locate.h"

#include <fstream>

namespace fs = std::filesystem;

BenchProgram::BenchProgram(const std::string& dataDirName, int scene, const std::string& settings,
                           const std::function<void(ProgramOptions&)>& prepare)
    : options_(BenchProgramOptions(dataDirName)) {
    options_.logLevel = "error";
    options_.server = options_.geo = "http://127.0.0.1:9";
    options_.scene = scene;
    // Clears what an interrupted run may have left under the same name.
    fs::remove_all(options_.dataDir);
    fs::create_directories(options_.dataDir);
    if (!settings.empty()) std::ofstream(options_.dataDir / "settings.json") << settings;
    if (prepare) prepare(options_);
    program_ = std::make_unique<Program>(options_);
    DrawAsTheWindowDoes(*program_);
}

void BenchProgram::close() {
    // Makes a second call harmless, as the destructor calls close() again.
    if (!program_) return;
    // The program goes first, so it is no longer using the directory when that is removed.
    program_.reset();
    fs::remove_all(options_.dataDir);
}

void BenchProgram::frames(int n) {
    for (int i = 0; i < n; ++i) program_->frame();
}

void BenchProgram::pointer(engine::InputEvent::Kind kind, engine::Vec2 at) {
    engine::InputEvent e;
    e.kind = kind;
    e.pos = at;
    program_->runtime().events().queue(e);
}

void BenchProgram::tap(engine::Vec2 at) {
    pointer(engine::InputEvent::Kind::PointerMove, at);
    pointer(engine::InputEvent::Kind::PointerDown, at);
    // Press and release are handled in separate frames, so one tap costs two.
    program_->frame();
    pointer(engine::InputEvent::Kind::PointerUp, at);
    program_->frame();
}

std::optional<engine::Vec2> BenchProgram::centreOf(const engine::GameObject& object) {
    return engine::screenCenterOf(program_->world(), program_->runtime().viewport(), object);
}

std::optional<engine::Vec2> BenchProgram::centreOf(const std::string& path) {
    const engine::GameObject* object = program_->world().find(path);
    if (!object) return std::nullopt;
    return centreOf(*object);
}
