// Advert overlays must not leak: 1,000 show / close cycles (the argument) of the simulated
// networks' full-screen overlays (interstitials and rewarded videos taking
// turns) in the real program, headless. Reports the peak resident memory
// (VmHWM) and the resident memory (VmRSS) after a warm-up and after the
// cycles, in KiB; flat memory means the "after" figures match the "before".
#include "ads/ads_control.h"
#include "app/program.h"
#include "bench/engine/bench_program.h"
#include "platform/ads/bytedance_ad_sdk.h"
#include "shell/core/app_settings.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// One advert shown and closed by the script, then the next one loaded.
void showAndClose(Program& program, bool rewarded) {
    auto* sdk = program.world().system<platform::BytedanceAdSdk>();
    AdsControl& ads = *AdsControl::Instance;
    for (int i = 0; i < 10 && !(rewarded ? ads.CanReward() : ads.CanInsert()); ++i) program.frame();
    sdk->simulation().scriptShow(rewarded ? platform::AdKind::Rewarded : platform::AdKind::Interstitial,
                                 rewarded ? platform::ShowOutcome::WatchToEnd : platform::ShowOutcome::Close);
    bool over = false;
    auto done = [&over](const std::string&, AdvertType) { over = true; };
    if (!(rewarded ? ads.ShowReward(done) : ads.ShowInsert(done))) return;
    for (int i = 0; i < 20 && !over; ++i) program.frame();
    program.frame();
}

void BM_AdOverlayShowCloseCycles(benchmark::State& state) {
    AppSettings saved = AppSettings::current();
    AppSettings::current().adsFillRate = 1;
    AppSettings::current().adsLoadDelay = 0;
    ProgramOptions options = BenchProgramOptions("puzzles-bench-ads");
    options.server = options.geo = "http://127.0.0.1:9";
    std::filesystem::remove_all(options.dataDir);
    {
        Program program(options);
        DrawAsTheWindowDoes(program);
        for (int i = 0; i < 30; ++i) program.frame();
        for (int i = 0; i < 50; ++i) showAndClose(program, i % 2 == 1);  // warm-up: first-use allocations
        long hwmBefore = ProcStatusKiB("VmHWM"), rssBefore = ProcStatusKiB("VmRSS");
        int cycles = 0;
        for (auto _ : state) {
            for (int i = 0; i < state.range(0); ++i, ++cycles) showAndClose(program, i % 2 == 1);
        }
        long hwmAfter = ProcStatusKiB("VmHWM"), rssAfter = ProcStatusKiB("VmRSS");
        state.counters["cycles"] = cycles;
        state.counters["VmHWM_before_KiB"] = static_cast<double>(hwmBefore);
        state.counters["VmHWM_after_KiB"] = static_cast<double>(hwmAfter);
        state.counters["VmRSS_before_KiB"] = static_cast<double>(rssBefore);
        state.counters["VmRSS_after_KiB"] = static_cast<double>(rssAfter);
        std::cerr << "advert overlays: " << cycles << " cycles; VmHWM " << hwmBefore << " -> " << hwmAfter
                  << " KiB, VmRSS " << rssBefore << " -> " << rssAfter << " KiB\n";
    }
    std::filesystem::remove_all(options.dataDir);
    AppSettings::current() = saved;
}
BENCHMARK(BM_AdOverlayShowCloseCycles)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
