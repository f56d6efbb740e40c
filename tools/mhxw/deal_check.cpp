/*
 * Tests the solver on random boards: each deal is solved, its slides are replayed on the same
 * board, and the results are summed up per board size.
 */
#include "tools/mhxw/deal_check.h"

#include "tools/mhxw/solver.h"

namespace mhxw_tools {

mhxw::Board SeededDeal(int n, std::mt19937_64& random) {
    return mhxw::Deal(n, [&random](int size) {
        return static_cast<int>(std::uniform_int_distribution<int>(0, size - 1)(random));
    });
}

std::vector<SizeReport> CheckDeals(int deals, std::uint64_t seed) {
    std::vector<SizeReport> reports;
    // One generator runs through all sizes in turn, so repeating a board of a later size needs the
    // same deal count as well as the same seed.
    std::mt19937_64 random(seed);
    for (int n : mhxw::kBoardSizes) {
        SizeReport report;
        report.n = n;
        long long total = 0;
        for (int i = 0; i < deals; ++i) {
            const mhxw::Board board = SeededDeal(n, random);
            ++report.deals;
            const auto slides = Solve(board);
            // slides is tested before it is dereferenced, as Solve may return nullopt.
            const bool sound = mhxw::IsDeal(board) && !mhxw::IsPass(board) && slides && mhxw::IsPass(Play(board, *slides));
            if (!sound) {
                if (report.faults++ == 0) report.firstFault = mhxw::WriteBoard(board);
                continue;
            }
            const int count = static_cast<int>(slides->size());
            total += count;
            if (count > report.mostSlides) report.mostSlides = count;
        }
        report.meanSlides = report.deals ? static_cast<double>(total) / report.deals : 0;
        reports.push_back(report);
    }
    return reports;
}

}  // namespace mhxw_tools
