// szhrd-solve: the taps that solve a 数值华容道 board, or the proof of the deal.
//
//   szhrd-solve --size N --seed S       the deal of a generator seeded S, and its taps
//   szhrd-solve --size N --save TEXT    a saved game ("data" + N, "7|1,…,-1|16"), and its taps
//   szhrd-solve --check [--deals D] [--solves K]
//                                       every size 3 … 8: D deals sound, the first K solved
//
// Taps are the positions (1 … N², row by row from the top-left) of the tiles
// to tap, in order: shortest on 3 × 3, constructive on the larger boards.
#include "games/szhrd/rules.h"
#include "tools/szhrd/deal_check.h"
#include "tools/szhrd/seeded_deal.h"
#include "tools/szhrd/solver.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

int printSolution(const szhrd::Board& board, int n) {
    std::cout << "board " << szhrd::WriteSave(szhrd::ItemsOf(board)) << "\n";
    const auto taps = szhrd_tools::Solve(board, n);
    if (!taps) {
        std::cerr << "the board cannot be solved\n";
        return 1;
    }
    std::cout << "taps " << taps->size() << ":";
    for (int p : *taps) std::cout << " " << p;
    std::cout << "\n";
    return 0;
}

int check(int deals, int solves) {
    int faults = 0;
    for (int n = szhrd::kMinSize; n <= szhrd::kMaxSize; ++n) {
        const auto result = szhrd_tools::CheckDeals(n, deals, solves);
        // The first few faults of a size tell what is wrong; the count tells how often.
        for (std::size_t i = 0; i < result.faults.size() && i < 10; ++i) std::cerr << result.faults[i] << "\n";
        faults += static_cast<int>(result.faults.size());
        std::cout << n << " × " << n << ": " << result.deals << " deals, " << result.solved << " solved, "
                  << (result.solved ? result.taps / result.solved : 0) << " taps on average\n";
    }
    std::cout << (faults ? "faults: " + std::to_string(faults) : std::string("every deal is sound")) << "\n";
    return faults ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Solves 数值华容道 boards, or checks the deal"};
    int size = 0, deals = 10000, solves = 1000;
    std::uint64_t seed = 0;
    std::string save;
    bool checkAll = false;
    auto* sizeOpt = app.add_option("--size", size, "board size, 3 to 8")->check(CLI::Range(szhrd::kMinSize, szhrd::kMaxSize));
    auto* seedOpt = app.add_option("--seed", seed, "deal from a generator with this seed")->needs(sizeOpt);
    auto* saveOpt = app.add_option("--save", save, "a saved game's text")->needs(sizeOpt);
    auto* checkOpt = app.add_flag("--check", checkAll, "check the deals of every size and solve them");
    app.add_option("--deals", deals, "deals a size for --check")->needs(checkOpt)->check(CLI::NonNegativeNumber);
    app.add_option("--solves", solves, "deals a size solved for --check")->needs(checkOpt)->check(CLI::NonNegativeNumber);
    seedOpt->excludes(saveOpt);
    checkOpt->excludes(sizeOpt);
    CLI11_PARSE(app, argc, argv);

    if (checkAll) return check(deals, solves);
    if (*seedOpt) return printSolution(szhrd_tools::SeededDeal(size, seed), size);
    if (*saveOpt) {
        std::string error;
        const auto board = szhrd::ReadSave(szhrd::SplitItems(save), size, error);
        if (!board) {
            std::cerr << "the saved game is refused: " << error << "\n";
            return 1;
        }
        return printSolution(*board, size);
    }
    std::cerr << app.help();
    return 2;
}
