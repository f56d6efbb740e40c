#pragma once
// The deal a fresh generator seeded with `seed` makes, drawn as the engine's
// Random::range draws (std::mt19937_64 through uniform_int_distribution), so
// a seed given to the tools and one given to the world's generator just
// before a size is chosen make the same board.
#include "games/szhrd/rules.h"

#include <cstdint>
#include <random>

namespace szhrd_tools {

class SeededPick {
public:
    explicit SeededPick(std::uint64_t seed) : engine_(seed) {}
    int operator()(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine_); }

private:
    std::mt19937_64 engine_;
};

inline szhrd::Board SeededDeal(int n, std::uint64_t seed) {
    SeededPick pick(seed);
    return szhrd::Deal(n, pick);
}

}  // namespace szhrd_tools
