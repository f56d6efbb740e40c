// nwbt-check: generates 女娲补天 puzzles for a run of seeds with the game's
// generator and proves each one (tools/nwbt/stage_proof.h); prints how often
// each of the cube's eleven nets and each placement of the holes occurred.
// Exit status 1 when a puzzle is faulty or a net never occurred.
//
//   nwbt-check [--first N] [--count N]
#include "tools/nwbt/net_census.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {
constexpr std::size_t kCubeNets = 11;
}

int main(int argc, char** argv) {
    CLI::App app{"Generates and proves 女娲补天 puzzles"};
    std::uint64_t first = 1, count = 10000;
    app.add_option("--first", first, "first seed");
    app.add_option("--count", count, "number of seeds")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    const nwbt_tools::Census census = nwbt_tools::CheckSeeds(first, count, std::cerr);
    nwbt_tools::PrintCensus(census, std::cout);
    if (census.faulty) return 1;
    if (census.nets.size() != kCubeNets) {
        std::cerr << "only " << census.nets.size() << " of the cube's " << kCubeNets << " nets occurred\n";
        return 1;
    }
    return 0;
}
