#pragma once
// The proof behind mhxw-solve --check: many seeded deals of each size, each
// a deal (n tiles of each of n colours, not already solved) that the solver
// takes to a pass.
#include "games/mhxw/rules.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace mhxw_tools {

// A deal of an n × n board drawn with a seeded generator, as the game deals.
mhxw::Board SeededDeal(int n, std::mt19937_64& random);

struct SizeReport {
    int n = 0;
    int deals = 0;
    int faults = 0;        // deals the solver did not take to a pass (or that were not deals)
    int mostSlides = 0;    // the longest solution
    double meanSlides = 0;
    std::string firstFault;  // the first faulty board, written out
};

// Deals `deals` boards of each size (4, 6, 8) from `seed` and solves each.
std::vector<SizeReport> CheckDeals(int deals, std::uint64_t seed);

}  // namespace mhxw_tools
