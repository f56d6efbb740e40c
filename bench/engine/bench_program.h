#pragma once
// The program as the benchmarks start it: headless on the shipped resources,
// quiet, on a data directory of its own under the temporary folder.
#include "app/program.h"
#include "engine/core/math.h"
#include "engine/backends/backend.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// A figure of this process from /proc/self/status ("VmHWM", "VmRSS"), in
// KiB; -1 when there is none.
inline long ProcStatusKiB(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

inline ProgramOptions BenchProgramOptions(const std::string& dataDirName) {
    ProgramOptions options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / dataDirName;
    options.resources = PUZZLES_RESOURCE_DIR;
    options.logLevel = "warn";
    return options;
}

// A headless program tags every draw command with its object's path (for
// tests and dumps), which also keeps the world's triangles from merging; the
// window does neither. Benchmarks measure the frame the player's window
// builds, so they turn the tags off.
inline void DrawAsTheWindowDoes(Program& program) { program.runtime().setRecordSources(false); }

// A game's scene for a benchmark: the program started straight in `scene`
// on a fresh data directory (removed again at the end), logging errors only,
// with no server (port 9 is closed, so the program runs on its fallbacks).
// It steps no frame by itself: each benchmark lets its scene come up as it
// needs. A game's fixture derives from it and adds what finds its objects.
class BenchProgram {
public:
    // `settings`: the settings store's text at start ("" for none).
    // `prepare` runs on the options, the data directory made, before the start.
    BenchProgram(const std::string& dataDirName, int scene, const std::string& settings = "",
                 const std::function<void(ProgramOptions&)>& prepare = {});
    virtual ~BenchProgram() { close(); }
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    Program& program() { return *program_; }
    const std::filesystem::path& dataDir() const { return options_.dataDir; }
    void frames(int n);
    // Queues a pointer event at `at` (window pixels) for the next frame.
    void pointer(engine::InputEvent::Kind kind, engine::Vec2 at);
    // A finger down on `at` for one frame, then up for one.
    void tap(engine::Vec2 at);
    // Where an object is on screen (window pixels); nullopt when it is not shown.
    std::optional<engine::Vec2> centreOf(const engine::GameObject& object);
    // The same for the object at a scene path; nullopt when there is none.
    std::optional<engine::Vec2> centreOf(const std::string& path);
    // Ends the program and removes its data directory; a fixture whose game
    // keeps state across runs calls it before resetting that state.
    void close();

private:
    ProgramOptions options_;
    std::unique_ptr<Program> program_;
};
