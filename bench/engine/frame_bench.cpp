// Frame cost: one headless frame of the real hub, and of a synthetic scene of
// 2,000 sprites and 300 UI elements with tweens running (target: well under a
// tenth of the 33 ms budget of 30 frames per second).
#include "app/program.h"
#include "bench/engine/bench_program.h"
#include "engine/backends/headless_backend.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Times frames of the program as it starts by default. The inner block ends the program before its
// data directory is removed.
void BM_HubFrame(benchmark::State& state) {
    ProgramOptions options = BenchProgramOptions("puzzles-bench-hub");
    {
        Program program(options);
        DrawAsTheWindowDoes(program);
        // Keeps the work of the very first frame out of the timing.
        program.frame();
        for (auto _ : state) program.frame();
    }
    std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

// Fills the world with a fixed layout computed from the indices alone, so each run measures the
// same scene.
void buildSyntheticScene(engine::World& world, int sprites, int uiElements) {
    engine::World::Batch batch(world);
    auto& cam = world.createObject("Main Camera");
    cam.setLocalPosition({0, 0, -10});
    cam.addComponent<engine::Camera>().orthographicSize = 10;
    auto& tweens = *world.system<engine::Tweens>();
    for (int i = 0; i < sprites; ++i) {
        auto& o = world.createObject("Sprite" + std::to_string(i));
        // Fills rows of 50: sprite 123 is column 23 of row 2, at x = 5.06 - 5.5 = -0.44 and y =
        // 0.9 - 9 = -8.1. With 2,000 sprites there are 40 rows, the last at y = 8.55.
        o.setLocalPosition({static_cast<float>(i % 50) * 0.22f - 5.5f, static_cast<float>(i / 50) * 0.45f - 9, 0});
        auto& s = o.addComponent<engine::SpriteRenderer>();
        s.shape.shape = i % 3 == 0 ? engine::Shape::Circle : i % 3 == 1 ? engine::Shape::RoundedRect : engine::Shape::Star;
        s.shape.cornerRadius = 0.05f;
        s.size = {0.2f, 0.2f};
        // The step of 97 gives each sprite its own colour; for 2,000 sprites the value ends at
        // 0x2D92FE, still within 24 bits.
        s.setColor(engine::Color::rgb(0x2A9D8F + i * 97));
        // Endless, so the tweens are still running however many frames the benchmark takes.
        tweens.rotateBy(o, {0, 0, 360}, 2.0f).loops(engine::kLoopForever);
    }
    auto& canvas = engine::createCanvas(world, "Canvas").gameObject();
    for (int i = 0; i < uiElements; ++i) {
        auto& o = world.createObject("UI" + std::to_string(i), &canvas);
        // Ten to a row, x from -315 to 315; 300 elements make 30 rows, y from -600 to 560. At 64 ×
        // 36 on a 70 × 40 grid, neighbours at normal scale don't touch.
        engine::placeRect(o, {static_cast<float>(i % 10) * 70 - 315, static_cast<float>(i / 10) * 40 - 600}, {64, 36});
        if (i % 2 == 0) {
            auto& img = o.addComponent<engine::Image>();
            img.shape.shape = engine::Shape::RoundedRect;
            img.shape.cornerRadius = 8;
        } else {
            o.addComponent<engine::Text>().text = "关" + std::to_string(i);
        }
        // Multiples of 5 alternate between even and odd, so images and texts are both scaled: 60
        // tweens for 300 elements.
        if (i % 5 == 0) tweens.scaleTo(o, 1.2f, 0.5f).loops(engine::kLoopForever, engine::LoopType::Yoyo);
    }
}

void BM_SyntheticFrame(benchmark::State& state) {
    engine::World world;
    engine::HeadlessBackend backend;
    engine::Runtime runtime(world, backend);
    buildSyntheticScene(world, 2000, 300);
    // As with the hub, the first frame is left untimed.
    runtime.frame(1.0f / 30);
    for (auto _ : state) runtime.frame(1.0f / 30);
    state.counters["commands"] = static_cast<double>(runtime.lastFrame().commands.size());
}
BENCHMARK(BM_SyntheticFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
