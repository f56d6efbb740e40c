// xzpt-solve: deals a 旋转拼图 board from a seed and prints its goal, the
// deal and the buttons (i, j) that solve it; or checks the solver over many
// deals of every size.
//
//   xzpt-solve --size 6 --seed 42
//   xzpt-solve --goal 1122112233443344 --board 2341123412341234
//   xzpt-solve --check 1000 [--seed N]
//
// --goal and --board give the colours (1 to 4) of a board row by row, one
// digit a cell, n² digits for an n × n board (a stage read off the screen).
#include "games/xzpt/rules.h"
#include "tools/xzpt/solver.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <random>

namespace {

// A draw in [0, k) from a seeded generator.
struct SeededDraw {
    std::mt19937_64 engine;
    int operator()(int k) { return static_cast<int>(engine() % static_cast<std::uint64_t>(k)); }
};

void printGrid(const char* name, const XZPT::Grid& g) {
    std::cout << name << ":\n";
    for (int r = 0; r < g.n; ++r) {
        std::cout << "  ";
        for (int c = 0; c < g.n; ++c) std::cout << g.at(r, c) << (c + 1 < g.n ? " " : "\n");
    }
}

// A board of n² digits; nullopt when the text is not one.
std::optional<XZPT::Grid> parseGrid(const std::string& digits) {
    int n = 0;
    while ((n + 1) * (n + 1) <= static_cast<int>(digits.size())) ++n;
    if (n == 0 || n * n != static_cast<int>(digits.size())) return std::nullopt;
    XZPT::Grid g(n);
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (digits[k] < '1' || digits[k] > '4') return std::nullopt;
        g.cells[k] = digits[k] - '0';
    }
    return g;
}

int solve(const XZPT::Grid& goal, const XZPT::Grid& deal) {
    printGrid("goal", goal);
    printGrid("deal", deal);
    const auto presses = xzpt_tools::Solve(deal, goal);
    if (!presses || !XZPT::Matches(xzpt_tools::Replay(deal, *presses), goal)) {
        std::cerr << "no solution: the goal and the board must be one even size of at least 4 with the same colours\n";
        return 1;
    }
    std::cout << "presses (" << presses->size() << "):";
    for (const XZPT::Press& p : *presses) std::cout << " (" << p.i << ", " << p.j << ")";
    std::cout << "\n";
    return 0;
}

int solveOne(int n, std::uint64_t seed) {
    SeededDraw draw{std::mt19937_64(seed)};
    const XZPT::Grid goal = XZPT::MakeGoal(n, draw);
    return solve(goal, XZPT::DealUnsolved(goal, draw));
}

// Every size, `deals` deals each: each solved, its presses replayed reach the goal.
int check(int deals, std::uint64_t seed) {
    int bad = 0;
    for (int n : XZPT::kSizes) {
        std::size_t most = 0;
        for (int d = 0; d < deals; ++d) {
            SeededDraw draw{std::mt19937_64(seed + static_cast<std::uint64_t>(d))};
            const XZPT::Grid goal = XZPT::MakeGoal(n, draw);
            const XZPT::Grid deal = XZPT::DealUnsolved(goal, draw);
            const auto presses = xzpt_tools::Solve(deal, goal);
            if (!presses || !XZPT::Matches(xzpt_tools::Replay(deal, *presses), goal)) {
                std::cerr << n << " × " << n << ", seed " << seed + static_cast<std::uint64_t>(d) << ": not solved\n";
                ++bad;
                continue;
            }
            most = std::max(most, presses->size());
        }
        std::cout << n << " × " << n << ": " << deals << " deals, at most " << most << " presses\n";
    }
    std::cout << (bad ? "deals not solved: " + std::to_string(bad) : std::string("every deal solved")) << "\n";
    return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Solves 旋转拼图 deals"};
    int size = 4, deals = 0;
    std::uint64_t seed = 1;
    std::string goalText, boardText;
    auto* sizeOpt = app.add_option("--size", size, "board side: 4, 6 or 8")->check(CLI::IsMember({4, 6, 8}));
    auto* checkOpt = app.add_option("--check", deals, "solve this many deals of every size and check them")
                         ->check(CLI::Range(1, 1000000));
    app.add_option("--seed", seed, "seed of the deal (of the first deal with --check)");
    auto* goalOpt = app.add_option("--goal", goalText, "the goal's colours, row by row, one digit a cell");
    auto* boardOpt = app.add_option("--board", boardText, "the board's colours, row by row, one digit a cell");
    goalOpt->needs(boardOpt);
    boardOpt->needs(goalOpt);
    sizeOpt->excludes(checkOpt);
    goalOpt->excludes(sizeOpt)->excludes(checkOpt);
    CLI11_PARSE(app, argc, argv);
    if (deals > 0) return check(deals, seed);
    if (!goalText.empty()) {
        const auto goal = parseGrid(goalText), board = parseGrid(boardText);
        if (!goal || !board) {
            std::cerr << "--goal and --board take n² digits 1 to 4 each\n";
            return 2;
        }
        return solve(*goal, *board);
    }
    return solveOne(size, seed);
}
