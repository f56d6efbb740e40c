/*
 * Deals boards from seeds 0 upward, tests their form, then has the solver work on the first few
 * and replays its taps to confirm the result. A fault is recorded as text and the run goes on, so
 * one call reports the faults of the whole range.
 */
#include "tools/szhrd/deal_check.h"

#include "tools/szhrd/seeded_deal.h"
#include "tools/szhrd/solver.h"

#include <algorithm>

namespace szhrd_tools {

namespace detail_check {

// What is wrong with a fresh deal, "" when nothing.
std::string dealFault(const szhrd::Board& board, int n) {
    const int cells = n * n;
    if (static_cast<int>(board.size()) != cells) return "it has " + std::to_string(board.size()) + " cells";
    if (board.back() != szhrd::kEmpty) return "the empty cell is not last";
    std::vector<int> sequence(board.begin(), board.end() - 1);
    std::vector<int> sorted = sequence;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, number k must sit at index k - 1; 1, 1, 3 fails at k = 2. The empty cell was
    // left out above, so the inversion count below covers the numbers alone.
    for (int k = 1; k < cells; ++k)
        if (sorted[static_cast<std::size_t>(k - 1)] != k) return "the numbers 1 … n² − 1 are not each there once";
    if (szhrd::Inversions(sequence) % 2 != 0) return "an odd number of inversions";
    if (szhrd::IsSolved(board)) return "it is already solved";
    return "";
}

}  // namespace detail_check

DealCheck CheckDeals(int n, int deals, int solves) {
    DealCheck check;
    for (int seed = 0; seed < deals; ++seed) {
        const szhrd::Board board = SeededDeal(n, static_cast<std::uint64_t>(seed));
        ++check.deals;
        const std::string prefix = std::to_string(n) + " × " + std::to_string(n) + " seed " + std::to_string(seed) + ": ";
        if (const std::string fault = detail_check::dealFault(board, n); !fault.empty()) {
            check.faults.push_back(prefix + fault);
            continue;
        }
        // With 100 deals and 10 solves, only seeds 0 to 9 go on to the solver; a faulty one among
        // them is not replaced by a later seed.
        if (seed >= solves) continue;
        const auto taps = Solve(board, n);
        const auto after = taps ? Replay(board, n, *taps) : std::nullopt;
        if (!after || !szhrd::IsSolved(*after)) {
            check.faults.push_back(prefix + (taps ? "the solution does not solve it" : "no solution found"));
            continue;
        }
        ++check.solved;
        check.taps += static_cast<long>(taps->size());
    }
    return check;
}

}  // namespace szhrd_tools
