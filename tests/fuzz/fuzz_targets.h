#pragma once
// The game side's fuzz targets: one entry function per reader of outside
// input (level files, the settings file, the app information, the night
// switch, scripts, the device id, typed level numbers, leaderboard answers,
// downloaded pictures). The libFuzzer program (libfuzzer_main.cpp, built by
// scripts/fuzz.sh with clang) and the corpus replay that ctest runs
// (replay_main.cpp, any compiler) call the same functions.
//
// An entry function feeds the bytes to the reader and checks what must hold
// of any answer (a level that was read writes back into a readable one, an
// identifier read is well formed...); a broken promise aborts.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

struct Target {
    const char* name;  // also the corpus folder's name
    void (*run)(std::string_view bytes);
};

std::span<const Target> Targets();
// The target of that name, or nullptr.
const Target* FindTarget(std::string_view name);
// Quiets the engine's log (a reader's complaints would cost most of the
// time) and sets up what the readers expect; idempotent.
void Prepare();

}  // namespace fuzz
