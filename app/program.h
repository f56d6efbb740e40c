#pragma once
// Program: the whole game assembled from its options: data directory, log,
// settings store, resources, analytics stand-in, the world with its scenes,
// a backend (a window, or headless) and the runtime driving them. main()
// runs one; tests run one in-process, headless, on a fresh data directory.
#include "app/options.h"
#include "engine/backends/backend.h"
#include "engine/core/world.h"
#include "engine/runtime/runtime.h"

#include <memory>

class ScriptRunner;

class Program {
public:
    explicit Program(ProgramOptions options);
    ~Program();

    engine::World& world() { return *world_; }
    engine::Runtime& runtime() { return *runtime_; }
    engine::Backend& backend() { return *backend_; }
    const ProgramOptions& options() const { return options_; }

    // Runs one frame of `dt` seconds (the option's when not given).
    void frame();
    void frame(float dt);

    // Runs the program as its options say; returns the exit status.
    int run();

    // Flushes the settings store and waits until it is on disk (also done
    // when the program ends).
    void flush();

private:
    int runHeadless(ScriptRunner* script);
    int runWindowed(ScriptRunner* script);
    bool finishScreenshot();
    void stampFirstFrame();

    ProgramOptions options_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::Backend> backend_;
    std::unique_ptr<engine::Runtime> runtime_;
};
