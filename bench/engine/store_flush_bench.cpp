// Settings store flush cost. The play timer writes and flushes the store once
// per counted second, so one flush of a store the size a long-played install
// reaches (5,000 keys) must stay well under a frame (target: under 5% of the
// 33 ms budget of 30 frames per second), and the cost must grow no worse than
// linearly with the number of keys.
//
// BM_StoreFlushMainThread: what the caller (the main thread) pays for one
// changed count + flush(): building the file text and handing it to the
// store's writer thread. Timed by hand around flush() alone; the store is
// synced (untimed) between iterations, as it is between the timer's
// once-a-second flushes, so each flush finds the writer idle.
// BM_StoreFlushDurable: one changed count + flush() + sync(), the whole
// durable write as the writer thread does it (encode, keep the previous
// generation, write and fsync the temporary file, rename, fsync the folder),
// in the system temp folder (set TMPDIR to measure another file system).
// BM_StoreEncode: the text building alone, whose growth is not hidden by
// the disk's fixed cost.
#include "engine/store/settings_format.h"
#include "engine/store/settings_store.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// Keys shaped like the real ones: best times per game and level, per-game
// result maps as JSON texts, a few floats.
engine::SettingsValues sampleValues(int keys) {
    engine::SettingsValues values;
    for (int i = 0; i < keys; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 4) {
        case 0: values.emplace("BestScore_黑白迭代_" + n, 30 + i % 500); break;
        case 1: values.emplace("MaxLeve" + n, i % 200); break;
        case 2: values.emplace("SZLXResults" + n, std::string(R"({"3":"120","5":"98","7":"301"})")); break;
        default: values.emplace("Volume" + n, 0.25f + static_cast<float>(i % 7)); break;
        }
    }
    return values;
}

void fill(engine::SettingsStore& store, int keys) {
    for (const auto& [key, value] : sampleValues(keys)) {
        if (const int* i = std::get_if<int>(&value)) store.setInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) store.setFloat(key, *f);
        else store.setString(key, std::get<std::string>(value));
    }
}

// A store of `keys` sample keys in a fresh temporary folder, written once and
// synced; the folder goes with it.
class FilledStore {
public:
    explicit FilledStore(int keys)
        : dir_(freshDir()), store_(std::make_unique<engine::SettingsStore>(dir_ / "settings.json")) {
        fill(*store_, keys);
        store_->flush();
        store_->sync();
    }
    ~FilledStore() {
        store_.reset();
        fs::remove_all(dir_);
    }
    engine::SettingsStore& store() { return *store_; }
    fs::path file() const { return dir_ / "settings.json"; }

private:
    static fs::path freshDir() {
        std::random_device rd;
        fs::path dir = fs::temp_directory_path() / ("puzzles-bench-store-" + std::to_string(rd()));
        fs::create_directories(dir);
        return dir;
    }
    fs::path dir_;
    std::unique_ptr<engine::SettingsStore> store_;
};

void BM_StoreFlushMainThread(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    FilledStore filled(keys);
    engine::SettingsStore& store = filled.store();
    int seconds = 0;
    for (auto _ : state) {
        store.setInt("time6", ++seconds);
        const auto begin = std::chrono::steady_clock::now();
        const bool accepted = store.flush();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        if (!accepted || !store.sync()) state.SkipWithError("flush failed");
    }
    state.SetComplexityN(keys);
}
BENCHMARK(BM_StoreFlushMainThread)
    ->Arg(1000)->Arg(5000)->Arg(20000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void BM_StoreFlushDurable(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    FilledStore filled(keys);
    engine::SettingsStore& store = filled.store();
    int seconds = 0;
    for (auto _ : state) {
        store.setInt("time6", ++seconds);
        if (!store.flush() || !store.sync()) state.SkipWithError("flush failed");
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(filled.file()));
    state.SetComplexityN(keys);
}
BENCHMARK(BM_StoreFlushDurable)
    ->Arg(1000)->Arg(5000)->Arg(20000)
    ->UseRealTime()->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void BM_StoreEncode(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const engine::SettingsValues values = sampleValues(keys);
    for (auto _ : state) benchmark::DoNotOptimize(engine::settings_format::encode(values));
    state.SetComplexityN(keys);
}
BENCHMARK(BM_StoreEncode)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

}  // namespace
