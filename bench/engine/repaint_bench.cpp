// One full repaint of the hub by SDL's software renderer (what the window
// pays for every presented frame), at the default window size: the cost a
// still screen no longer pays once it has been presented.
#include "app/program.h"
#include "bench/engine/bench_program.h"
#include "engine/backends/headless_backend.h"
#include "engine/backends/sdl_painter.h"
#include "engine/runtime/runtime.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_HubRepaintSoftware(benchmark::State& state) {
    ProgramOptions options = BenchProgramOptions("puzzles-bench-repaint");
    {
        Program program(options);
        DrawAsTheWindowDoes(program);
        for (int i = 0; i < 3; ++i) program.frame();
        auto& backend = static_cast<engine::HeadlessBackend&>(program.backend());
        engine::Vec2 size = backend.surfaceSize();
        engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x),
                                                                  static_cast<int>(size.y), 32, SDL_PIXELFORMAT_RGBA32));
        engine::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        {
            engine::SdlPainter painter(renderer.get(), backend.fonts());
            painter.paint(program.runtime().lastFrame());  // text textures made once, as in a window
            for (auto _ : state) {
                painter.paint(program.runtime().lastFrame());
                SDL_RenderFlush(renderer.get());
            }
            state.counters["commands"] = static_cast<double>(program.runtime().lastFrame().commands.size());
        }
    }
    std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(BM_HubRepaintSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace
