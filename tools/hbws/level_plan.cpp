#include "tools/hbws/level_plan.h"

#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace hbws_tools {

namespace {

// One block of levels of one size: the tap counts run from `fewest` to `most`.
struct SizeBlock {
    BlockSize size;
    int levels, fewest, most;
};

// Null spaces (dimensions): 3×3×2 5, 3×3×3 0, 4×4×3 8, 4×4×4 0, 5×5×4 0,
// 6×6×4 0, 6×6×5 12. 6 + 6 + 8 + 10 + 12 + 10 + 8 = 60 levels.
constexpr SizeBlock kBlocks[] = {
    {{3, 2, 3}, 6, 1, 4},   {{3, 3, 3}, 6, 2, 6},   {{4, 3, 4}, 8, 3, 7},  {{4, 4, 4}, 10, 4, 9},
    {{5, 4, 5}, 12, 5, 11}, {{6, 4, 6}, 10, 6, 13}, {{6, 5, 6}, 8, 8, 15},
};

// splitmix64: a small generator whose sequence is the same everywhere, so
// the shipped levels can be made again from their seed.
class LevelRandom {
public:
    explicit LevelRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform enough in [0, bound).
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

private:
    std::uint64_t state_;
};

// `count` distinct cubes of a block.
std::vector<CubePos> drawTaps(LevelRandom& random, BlockSize size, int count) {
    const int n = size.cubes();
    std::vector<int> cubes(static_cast<std::size_t>(n));
    std::iota(cubes.begin(), cubes.end(), 0);
    for (int i = 0; i < count; ++i)
        std::swap(cubes[static_cast<std::size_t>(i)], cubes[static_cast<std::size_t>(i + random.below(n - i))]);
    std::vector<CubePos> taps;
    for (int i = 0; i < count; ++i) taps.push_back(CubeAt(size, cubes[static_cast<std::size_t>(i)]));
    return taps;
}

}  // namespace

std::vector<LevelPlan> PlanLevels() {
    std::vector<LevelPlan> plan;
    for (const SizeBlock& block : kBlocks) {
        for (int i = 0; i < block.levels; ++i) {
            // Evenly from fewest to most taps across the block.
            const int taps =
                block.fewest + ((block.most - block.fewest) * i + (block.levels - 1) / 2) / (block.levels - 1);
            plan.push_back({static_cast<int>(plan.size()) + 1, block.size, taps});
        }
    }
    return plan;
}

hbws::LevelFile MakeLevel(BlockSize size, const Cubes& black, const std::vector<CubePos>& steps) {
    hbws::LevelFile level = hbws::MakeBlock(size);
    for (auto& rows : level.layers)
        for (auto& row : rows)
            for (auto& cube : row) cube.black = black.test(static_cast<std::size_t>(CubeIndex(size, cube.at)));
    for (const CubePos& p : steps) level.bzSave.push_back(hbws::CellName(p));
    return level;
}

std::vector<hbws::LevelFile> GenerateLevels(const std::vector<LevelPlan>& plan, std::uint64_t seed) {
    LevelRandom random(seed);
    std::set<std::pair<std::string, std::string>> used;  // (size, block) of the levels made so far
    std::vector<hbws::LevelFile> levels;
    for (const LevelPlan& p : plan) {
        if (p.taps < 1 || p.taps > p.size.cubes())
            throw std::invalid_argument("level plan has an impossible tap count");
        const std::string sizeKey = hbws::CellName({p.size.x, p.size.y, p.size.z});
        std::optional<Solution> found;
        Cubes start;
        for (int attempt = 0; attempt < 100000 && !found; ++attempt) {
            // The first level shows the rule at its plainest: one tap on the
            // middle cube of the bottom layer.
            const auto taps = p.level == 1 ? std::vector<CubePos>{{p.size.x / 2, 0, p.size.z / 2}}
                                           : drawTaps(random, p.size, p.taps);
            start = Apply(p.size, taps);
            if (used.count({sizeKey, start.to_string()})) continue;
            auto solution = SolveShortest(p.size, start);
            if (solution && static_cast<int>(solution->taps.size()) == p.taps) found = std::move(solution);
        }
        if (!found) throw std::runtime_error("no block found for level " + std::to_string(p.level));
        used.insert({sizeKey, start.to_string()});
        levels.push_back(MakeLevel(p.size, start, found->taps));
    }
    return levels;
}

}  // namespace hbws_tools
