#include "tools/hbdd/level_plan.h"

#include "tools/hbdd/lights_out.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>

namespace hbdd_tools {

namespace {

// One block of levels of one size: the tap counts run from `fewest` to `most`.
struct SizeBlock {
    int size, levels, fewest, most;
};

// 12 + 16 + 22 + 24 + 26 = 100 levels.
constexpr SizeBlock kBlocks[] = {
    {3, 12, 1, 5},
    {4, 16, 2, 7},
    {5, 22, 3, 9},
    {6, 24, 4, 11},
    {7, 26, 5, 14},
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
    // Uniform in [0, bound).
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

private:
    std::uint64_t state_;
};

// `count` distinct cells of an n × n board.
std::vector<CellPos> drawTaps(LevelRandom& random, int n, int count) {
    std::vector<int> cells(static_cast<std::size_t>(n * n));
    std::iota(cells.begin(), cells.end(), 0);
    for (int i = 0; i < count; ++i)
        std::swap(cells[static_cast<std::size_t>(i)],
                  cells[static_cast<std::size_t>(i + random.below(n * n - i))]);
    std::vector<CellPos> taps;
    for (int i = 0; i < count; ++i) taps.push_back({cells[static_cast<std::size_t>(i)] % n, cells[static_cast<std::size_t>(i)] / n});
    return taps;
}

std::string boardKey(const Cells& board) { return board.to_string(); }

}  // namespace

std::vector<LevelPlan> PlanLevels() {
    std::vector<LevelPlan> plan;
    for (const SizeBlock& block : kBlocks) {
        for (int i = 0; i < block.levels; ++i) {
            // Evenly from fewest to most taps across the block.
            const int taps = block.fewest + ((block.most - block.fewest) * i + (block.levels - 1) / 2) / (block.levels - 1);
            plan.push_back({static_cast<int>(plan.size()) + 1, block.size, taps});
        }
    }
    return plan;
}

std::vector<hbdd::LevelFile> GenerateLevels(const std::vector<LevelPlan>& plan, std::uint64_t seed) {
    LevelRandom random(seed);
    std::set<std::pair<int, std::string>> used;  // (size, board) of the levels made so far
    std::vector<hbdd::LevelFile> levels;
    for (const LevelPlan& p : plan) {
        if (p.taps < 1 || p.taps > p.size * p.size) throw std::invalid_argument("level plan has an impossible tap count");
        std::optional<Solution> found;
        Cells target;
        for (int attempt = 0; attempt < 100000 && !found; ++attempt) {
            // The first level is the flip rule at its plainest: one tap in the middle.
            const auto taps = p.level == 1 ? std::vector<CellPos>{{p.size / 2, p.size / 2}} : drawTaps(random, p.size, p.taps);
            target = Apply(p.size, taps);
            if (used.count({p.size, boardKey(target)})) continue;
            auto solution = SolveShortest(p.size, target);
            if (solution && static_cast<int>(solution->taps.size()) == p.taps) found = std::move(solution);
        }
        if (!found) throw std::runtime_error("no board found for level " + std::to_string(p.level));
        used.insert({p.size, boardKey(target)});

        hbdd::LevelFile level = hbdd::MakeLayout(p.size, hbdd::FitScale(p.size, hbdd::kBoardSide));
        for (auto& row : level.rows)
            for (auto& cell : row) cell.black = target.test(static_cast<std::size_t>(CellIndex(p.size, cell.at)));
        level.solution = found->taps;
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace hbdd_tools
