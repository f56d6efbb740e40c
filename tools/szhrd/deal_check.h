#pragma once
// The proof szhrd-solve --check runs: for one board size, the deals of the
// seeds 0 … deals − 1 each hold every number once with the empty cell last,
// have an even number of inversions and are not solved; the first `solves`
// of them are solved by Solve and the taps, replayed with the game's rule,
// leave the board solved.
#include <string>
#include <vector>

namespace szhrd_tools {

struct DealCheck {
    int deals = 0;               // deals looked at
    int solved = 0;              // deals solved and replayed
    long taps = 0;               // taps of all solutions together
    std::vector<std::string> faults;  // one sentence a fault (seed and what)
};

DealCheck CheckDeals(int n, int deals, int solves);

}  // namespace szhrd_tools
