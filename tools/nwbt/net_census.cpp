/*
 * Runs the generator and the proof once per seed and tallies the outcome. A sound puzzle adds one
 * to proved, to one net shape and to one of the two hole counts, while a faulty one adds only to
 * faulty, so the shape counts and the hole counts each sum to proved.
 */
#include "tools/nwbt/net_census.h"

#include "tools/nwbt/stage_proof.h"

#include <random>

namespace nwbt_tools {

Census CheckSeeds(std::uint64_t first, std::uint64_t count, std::ostream& faults) {
    Census census;
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
        // Seeding anew for each puzzle lets a faulty seed be repeated alone, with a count of 1.
        std::mt19937_64 random(seed);
        NWBT::StageMaker maker = MakeGenerator(random);
        maker.CreateStage();
        const StageProof proof = ProveStage(maker);
        if (!proof.sound) {
            ++census.faulty;
            faults << "seed " << seed << ": " << proof.fault << "\n";
            continue;
        }
        ++census.proved;
        ++census.nets[NetShape(maker.StageData.opens)];
        ++(proof.holesStacked ? census.holesStacked : census.holesSideBySide);
    }
    return census;
}

void PrintCensus(const Census& census, std::ostream& out) {
    out << "proved " << census.proved << ", faulty " << census.faulty << "\n";
    out << census.nets.size() << " nets:\n";
    for (const auto& [shape, n] : census.nets) out << "  " << shape << "  " << n << "\n";
    out << "holes side by side " << census.holesSideBySide << ", one above the other " << census.holesStacked << "\n";
}

}  // namespace nwbt_tools
