/*
 * Lays out the difficulty of the stages and draws random boards to match it. PlanStages spreads
 * each block's ranges over its stages; MakeStage draws boards for one plan, solves each, and keeps
 * the one with the smallest Miss. MakeStages does this for the whole plan and then sorts the
 * results inside each run of equal board size. The order of random draws is part of the result, so
 * adding or moving a draw changes the boards a seed gives.
 */
#include "tools/yxmp/stage_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace yxmp_tools {

namespace detail_stage_plan {

// A run of stages on one board size, the difficulty rising across it.
struct Block {
    // Each From/To pair holds the values at the block's first and last stage; Lerp fills in those
    // between.
    int columns, rows, count;
    int piecesFrom, piecesTo;
    int holesFrom, holesTo;
    int lengthFrom, lengthTo;
    int interferenceFrom, interferenceTo;
};

// Each new size starts a little easier than the last one ended.
constexpr Block kBlocks[] = {
    {3, 3, 3, 1, 1, 0, 1, 2, 4, 0, 0},      //  1– 3
    {3, 3, 3, 2, 2, 1, 1, 3, 6, 0, 2},      //  4– 6
    {4, 3, 4, 2, 2, 1, 2, 4, 8, 0, 2},      //  7–10
    {4, 4, 6, 3, 3, 2, 3, 5, 11, 0, 4},     // 11–16
    {5, 4, 6, 3, 3, 2, 4, 7, 13, 2, 4},     // 17–22
    {5, 5, 8, 4, 4, 3, 5, 8, 16, 2, 6},     // 23–30
    {4, 6, 7, 4, 4, 4, 5, 10, 18, 2, 6},    // 31–37
    {6, 5, 8, 5, 5, 5, 7, 12, 20, 2, 8},    // 38–45
    {6, 6, 15, 5, 6, 6, 9, 14, 26, 2, 10},  // 46–60
};

int Lerp(int from, int to, int i, int count) {
    // A block of one stage has no span, and would divide by zero below.
    if (count <= 1) return from;
    // Halves round away from zero: lengths 3 to 6 over three stages give 3, then 3 + lround(1.5) =
    // 5, then 6.
    return from + static_cast<int>(std::lround(static_cast<double>(to - from) * i / (count - 1)));
}

// Interference is always even: a detour on a grid costs two swipes.
int EvenLerp(int from, int to, int i, int count) { return Lerp(from / 2, to / 2, i, count) * 2; }

// Whether the open cells of `maps` form one connected region.
bool Connected(const yxmp::Grid& maps) {
    std::vector<yxmp::Cell> queue;
    std::vector<bool> seen(maps.size());
    int open = 0;
    for (int x = 0; x < maps.X(); ++x)
        for (int y = 0; y < maps.Y(); ++y)
            if (maps.at(x, y) >= 0) {
                ++open;
                // Only the first open cell found starts the walk; the other cells are just
                // counted.
                if (queue.empty()) {
                    queue.push_back({x, y});
                    seen[static_cast<std::size_t>(x * maps.Y() + y)] = true;
                }
            }
    for (std::size_t head = 0; head < queue.size(); ++head)
        for (yxmp::Direction d : yxmp::kDirections) {
            const yxmp::Cell n = yxmp::Neighbour(queue[head], d);
            if (!maps.Contains(n.x, n.y) || maps.at(n.x, n.y) < 0) continue;
            const auto k = static_cast<std::size_t>(n.x * maps.Y() + n.y);
            if (seen[k]) continue;
            seen[k] = true;
            queue.push_back(n);
        }
    // The walk queues each cell it reaches once, so the two counts agree only when it reached
    // every open cell. A board with no open cell counts as connected.
    return static_cast<int>(queue.size()) == open;
}

// A random board of the plan's size, holes and pieces, or nullopt when the
// draw broke the board in two or left it passed.
std::optional<yxmp::StageData> RandomBoard(const StagePlan& plan, std::mt19937_64& random) {
    yxmp::StageData stage(plan.columns, plan.rows);
    std::vector<yxmp::Cell> cells;
    for (int x = 0; x < plan.columns; ++x)
        for (int y = 0; y < plan.rows; ++y) cells.push_back({x, y});
    // One shuffle chooses the holes: the first `holes` cells become -1 and the rest are the open
    // ones. The plan's holes and pieces together must not exceed the cells, or the indexing below
    // runs past the lists.
    std::shuffle(cells.begin(), cells.end(), random);
    std::size_t next = 0;
    for (int h = 0; h < plan.holes; ++h, ++next) stage.maps.at(cells[next].x, cells[next].y) = -1;
    if (!Connected(stage.maps)) return std::nullopt;
    std::vector<yxmp::Cell> open(cells.begin() + static_cast<std::ptrdiff_t>(next), cells.end());
    std::vector<yxmp::Cell> targets = open, starts = open;
    // Targets and starts are shuffled apart, so no two pieces share a start and no two targets a
    // cell, while a piece may start on any target, even its own.
    std::shuffle(targets.begin(), targets.end(), random);
    std::shuffle(starts.begin(), starts.end(), random);
    for (int k = 1; k <= plan.pieces; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        stage.maps.at(targets[i].x, targets[i].y) = k;
        stage.nums.at(starts[i].x, starts[i].y) = k;
    }
    // Solve and the finish test read the current pieces from `oprs`, so it must be filled before
    // either runs.
    stage.oprs = stage.nums;
    if (yxmp::IsFinished(stage.maps, stage.oprs)) return std::nullopt;
    return stage;
}

// How far a solution is from the plan's aim; too little interference weighs most.
int Miss(const StagePlan& plan, const SolveResult& s) {
    const int shortfall = std::max(plan.interference - s.interference(), 0);
    // Missing interference costs three a swipe, surplus one. For an aim of length 10 and
    // interference 4, a solution of 12 with 2 scores 2 + 6 = 8, and one of 12 with 6 scores 2 + 2
    // = 4.
    return std::abs(s.length() - plan.length) + 3 * shortfall + std::max(s.interference() - plan.interference, 0);
}

constexpr int kDraws = 400;
// Bounds the time spent on one draw; a board that needs more is passed over as if it had no
// solution.
constexpr std::size_t kExploreLimit = 150000;

}  // namespace detail_stage_plan

std::vector<StagePlan> PlanStages() {
    using namespace detail_stage_plan;
    // Numbers run on across the blocks, since each comes from the size so far. The block counts
    // must add up to kStageCount, the range the checker walks.
    std::vector<StagePlan> plan;
    for (const Block& b : kBlocks)
        for (int i = 0; i < b.count; ++i)
            plan.push_back({static_cast<int>(plan.size()) + 1, b.columns, b.rows,
                            Lerp(b.piecesFrom, b.piecesTo, i, b.count), Lerp(b.holesFrom, b.holesTo, i, b.count),
                            Lerp(b.lengthFrom, b.lengthTo, i, b.count),
                            EvenLerp(b.interferenceFrom, b.interferenceTo, i, b.count)});
    return plan;
}

MadeStage MakeStage(const StagePlan& plan, std::uint64_t seed) {
    using namespace detail_stage_plan;
    // Each stage has its own generator, so its board depends only on the seed and its plan, not on
    // how many draws other stages took.
    std::mt19937_64 random(seed * 1000003u + static_cast<std::uint64_t>(plan.stage));
    std::optional<MadeStage> best;
    int bestMiss = 0;
    // Rejected draws count towards kDraws as well. The loop goes on past that number until one
    // board is accepted, which is what makes reading `best` at the end valid.
    for (int draw = 0; draw < kDraws || !best; ++draw) {
        std::optional<yxmp::StageData> board = RandomBoard(plan, random);
        if (!board) continue;
        SolveResult solved = Solve(*board, kExploreLimit);
        if (!solved.solved || solved.length() < 2) continue;
        const int miss = Miss(plan, solved);
        // Only a strictly smaller miss replaces the best, so the earliest of equal boards is kept.
        if (!best || miss < bestMiss) {
            best = MadeStage{std::move(*board), std::move(solved)};
            bestMiss = miss;
            if (miss == 0) break;
        }
    }
    return std::move(*best);
}

std::vector<MadeStage> MakeStages(const std::vector<StagePlan>& plan, std::uint64_t seed) {
    std::vector<MadeStage> made;
    for (const StagePlan& p : plan) made.push_back(MakeStage(p, seed));
    auto difficulty = [](const MadeStage& m) {
        // Pairs compare by length first, then interference: (8, 2) comes before (8, 4), and both
        // before (9, 0).
        return std::pair(m.solution.length(), m.solution.interference());
    };
    // Finds each run [from, to) of one size in the plan, whose positions match those in `made`.
    // The first two blocks are both 3 × 3, so stages 1 to 6 are sorted as a single run.
    for (std::size_t from = 0; from < made.size();) {
        std::size_t to = from;
        while (to < made.size() && plan[to].columns == plan[from].columns && plan[to].rows == plan[from].rows) ++to;
        // A stable sort keeps boards of equal difficulty in plan order. Sorting stays inside the
        // run, so every slot keeps its planned board size.
        std::stable_sort(made.begin() + static_cast<std::ptrdiff_t>(from), made.begin() + static_cast<std::ptrdiff_t>(to),
                         [&](const MadeStage& a, const MadeStage& b) { return difficulty(a) < difficulty(b); });
        from = to;
    }
    return made;
}

}  // namespace yxmp_tools
