// The libFuzzer program: one binary for every game-side target, chosen by
// the environment variable PUZZLES_FUZZ_TARGET (scripts/fuzz.sh sets it).
#include "tests/fuzz/fuzz_targets.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {
const fuzz::Target* chosen = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("PUZZLES_FUZZ_TARGET");
    chosen = name ? fuzz::FindTarget(name) : nullptr;
    if (!chosen) {
        std::fprintf(stderr, "set PUZZLES_FUZZ_TARGET to one of:");
        for (const auto& target : fuzz::Targets()) std::fprintf(stderr, " %s", target.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
