/*
 * Makes puzzle stages: it draws a grid with random holes, finds one path through the open cells,
 * reshuffles that path and cuts it into lines, which become the intended solution. Numbers then
 * climb along the lines, and the solver looks for a second cover; while there is one, numbers are
 * shifted to rule it out, and afterwards some are lowered into repeats if the answer stays single.
 * Cell flags, numbers and lines share one row-by-row cell index. One random generator runs by
 * reference through these steps, so adding or removing a draw changes what comes after it.
 */
#include "tools/szlx/generator.h"

#include "tools/szlx/solver.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace szlx_tools {

namespace detail_generator {

using szlx::Line;
using szlx::Stage;
using Rng = std::mt19937_64;

// Both bounds are included, and lo must not exceed hi, so an empty range has to be ruled out
// before the call.
int pick(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// Cells of the grid and their neighbours (up, down, left, right).
struct Graph {
    int xcount = 0, ycount = 0;
    // True for an open cell and false for a hole, at index row * xcount + column.
    std::vector<bool> cell;
    // A hole keeps an empty list and appears in no other cell's list, so a walk along these lists
    // cannot enter one.
    std::vector<std::vector<int>> next;

    Graph(int x, int y, const std::vector<bool>& cells) : xcount(x), ycount(y), cell(cells) {
        next.resize(cells.size());
        for (int c = 0; c < x * y; ++c) {
            if (!cell[static_cast<std::size_t>(c)]) continue;
            const int row = c / x, col = c % x;
            auto add = [&](int r, int k) {
                if (r >= 0 && r < y && k >= 0 && k < x && cell[static_cast<std::size_t>(r * x + k)])
                    next[static_cast<std::size_t>(c)].push_back(r * x + k);
            };
            add(row - 1, col);
            add(row + 1, col);
            add(row, col - 1);
            add(row, col + 1);
        }
    }
    int count() const { return static_cast<int>(std::count(cell.begin(), cell.end(), true)); }
};

// A Hamiltonian path by depth-first search, the least free neighbour first
// (ties at random), within a step budget.
class PathSearch {
public:
    // Holds references to the graph and the generator, so both must outlive the search.
    PathSearch(const Graph& g, Rng& rng) : g_(g), rng_(rng), used_(g.cell.size(), false) {}

    // The start must be an open cell, since it goes on the path untested. The budget counts calls
    // of grow that still have cells to fill, over the whole search and not per branch.
    std::optional<Line> from(int start, int budget) {
        budget_ = budget;
        path_.clear();
        std::fill(used_.begin(), used_.end(), false);
        path_.push_back(start);
        used_[static_cast<std::size_t>(start)] = true;
        if (grow()) return path_;
        return std::nullopt;
    }

private:
    int freeAround(int c) const {
        int n = 0;
        for (int d : g_.next[static_cast<std::size_t>(c)]) n += used_[static_cast<std::size_t>(d)] ? 0 : 1;
        return n;
    }

    // Extends path_ by one cell and recurses. On success the full path is left in place; on
    // failure each level takes back its own cell, so path_ and used_ are as the caller left them.
    bool grow() {
        if (static_cast<int>(path_.size()) == g_.count()) return true;
        if (--budget_ < 0) return false;
        std::vector<std::pair<int, int>> options;  // (free neighbours + noise, cell)
        // The factor 4 keeps the noise of 0 to 2 from overturning a real difference: one free
        // neighbour ranks 4 to 6, two rank 8 to 10. Going first to the cell with the fewest ways
        // out avoids stranding it.
        for (int d : g_.next[static_cast<std::size_t>(path_.back())])
            if (!used_[static_cast<std::size_t>(d)]) options.push_back({freeAround(d) * 4 + pick(rng_, 0, 2), d});
        std::sort(options.begin(), options.end());
        for (const auto& [rank, d] : options) {
            used_[static_cast<std::size_t>(d)] = true;
            path_.push_back(d);
            if (grow()) return true;
            path_.pop_back();
            used_[static_cast<std::size_t>(d)] = false;
            // A spent budget ends the siblings too; without this test every open level would go on
            // trying its other options.
            if (budget_ < 0) return false;
        }
        return false;
    }

    const Graph& g_;
    Rng& rng_;
    std::vector<bool> used_;
    Line path_;
    int budget_ = 0;
};

// Backbite: an end of the path joins a neighbour of its own on the path; the
// stretch between them turns round. The path stays Hamiltonian.
void backbite(const Graph& g, Line& path, Rng& rng, int moves) {
    // A single cell has no neighbours to draw from below, and a path of two has nothing to turn.
    if (path.size() < 3) return;
    std::vector<int> at(g.cell.size(), -1);
    for (std::size_t i = 0; i < path.size(); ++i) at[static_cast<std::size_t>(path[i])] = static_cast<int>(i);
    for (int m = 0; m < moves; ++m) {
        // Turning the whole path half of the time lets both ends move, though the code below works
        // on the back only.
        if (pick(rng, 0, 1)) std::reverse(path.begin(), path.end());
        const int end = path.back();
        const auto& around = g.next[static_cast<std::size_t>(end)];
        const int join = around[static_cast<std::size_t>(pick(rng, 0, static_cast<int>(around.size()) - 1))];
        const int i = [&] {
            for (std::size_t k = 0; k < path.size(); ++k)
                if (path[k] == join) return static_cast<int>(k);
            return -1;
        }();
        // Joining the cell just before the end would turn a stretch of one and change nothing.
        // Otherwise, on a 2 × 2 grid with path 0 1 3 2, end 2 joins 0 and the rest turns round,
        // giving 0 2 3 1.
        if (i < 0 || i + 1 == static_cast<int>(path.size()) - 1 || i == static_cast<int>(path.size()) - 1) continue;
        std::reverse(path.begin() + i + 1, path.end());
    }
}

// Cuts the path into `lines` stretches of at least `least` cells, each read
// from one of its ends, chosen at random.
std::vector<Line> cut(const Line& path, int lines, Rng& rng) {
    const int n = static_cast<int>(path.size());
    // Half of an even share, but at least 2 so that a line has a number after its start: 30 cells
    // in 3 lines give 5.
    const int least = std::max(2, n / (lines * 2));
    std::vector<int> cuts;
    for (int tries = 0; tries < 100; ++tries) {
        cuts.clear();
        for (int k = 1; k < lines; ++k) cuts.push_back(pick(rng, 1, n - 1));
        std::sort(cuts.begin(), cuts.end());
        cuts.insert(cuts.begin(), 0);
        cuts.push_back(n);
        bool fine = true;
        for (std::size_t k = 1; k < cuts.size(); ++k) fine = fine && cuts[k] - cuts[k - 1] >= least;
        if (fine) break;
        // Empty cuts after the loop mean that no try was good enough.
        cuts.clear();
    }
    if (cuts.empty()) {
        // Even cuts as the fallback: 16 cells in 3 lines are cut at 0, 5, 10 and 16.
        for (int k = 0; k <= lines; ++k) cuts.push_back(n * k / lines);
    }
    std::vector<Line> out;
    for (std::size_t k = 1; k < cuts.size(); ++k) {
        Line line(path.begin() + cuts[k - 1], path.begin() + cuts[k]);
        if (pick(rng, 0, 1)) std::reverse(line.begin(), line.end());
        out.push_back(std::move(line));
    }
    return out;
}

// Lines as solved: in row-major order of their start cells.
std::vector<Line> inStartOrder(std::vector<Line> lines) {
    // The lines share no cell, so their starts differ and the order is unambiguous. MakeStage
    // compares whole covers with ==, which depends on this order.
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.front() < b.front(); });
    return lines;
}

Stage stageOf(const Graph& g, const std::vector<Line>& lines, const std::vector<int>& values) {
    // The lines cover the open cells, so what keeps the initial kHole is exactly the holes.
    Stage s{g.xcount, g.ycount, std::vector<int>(g.cell.size(), szlx::kHole)};
    for (const Line& line : lines)
        for (int c : line) s.values[static_cast<std::size_t>(c)] = values[static_cast<std::size_t>(c)];
    return s;
}

int highest(const std::vector<int>& values) { return *std::max_element(values.begin(), values.end()); }

// Breaks the step a→b of another cover: raise a and the rest of its line
// above b, or lower the beginning of b's line up to b under a. False when
// neither keeps the numbers in range.
bool breakStep(const std::vector<Line>& lines, std::vector<int>& values, int a, int b, Rng& rng) {
    auto place = [&](int c, std::size_t& line, std::size_t& pos) {
        for (line = 0; line < lines.size(); ++line)
            for (pos = 0; pos < lines[line].size(); ++pos)
                if (lines[line][pos] == c) return;
    };
    std::size_t la = 0, pa = 0, lb = 0, pb = 0;
    place(a, la, pa);
    place(b, lb, pb);
    // The shift that puts a one above b: with a = 3 and b = 5 it is 3, so a rises to 6 or b falls
    // to 2.
    const int gap = values[static_cast<std::size_t>(b)] - values[static_cast<std::size_t>(a)] + 1;
    // A start cell must keep its mark, so a may not be first in its line. If b is a itself or
    // follows it on the same line, b would rise along and the step would survive.
    const bool canRaise = pa > 0 && !(la == lb && pb >= pa);
    // The mirror case: a must not be lowered together with b. The line's second cell holds its
    // smallest number, so testing that one keeps the whole lowered part at 1 or more.
    const bool canLower = pb > 0 && !(la == lb && pa <= pb) && values[static_cast<std::size_t>(lines[lb][1])] - gap >= 1;
    if (!canRaise && !canLower) return false;
    if (canRaise && (!canLower || pick(rng, 0, 1))) {
        // Moving the whole tail leaves the differences inside it alone and widens only the step
        // into a, so the intended line still climbs.
        for (std::size_t k = pa; k < lines[la].size(); ++k) values[static_cast<std::size_t>(lines[la][k])] += gap;
    } else {
        for (std::size_t k = 1; k <= pb; ++k) values[static_cast<std::size_t>(lines[lb][k])] -= gap;
    }
    // The numbers are already changed when this is false, so the caller has to pass a copy it can
    // drop.
    return highest(values) <= kMaxNumber;
}

// The first step of `other` that the intended cover does not take, for
// which breakStep succeeds.
bool breakOther(const std::vector<Line>& lines, const std::vector<Line>& other, std::vector<int>& values,
                Rng& rng) {
    // The intended successor of each cell. The last cell of a line has no entry, so a step leaving
    // it in the other cover counts as different.
    std::map<int, int> after;
    for (const Line& line : lines)
        for (std::size_t k = 0; k + 1 < line.size(); ++k) after[line[k]] = line[k + 1];
    std::vector<std::pair<int, int>> steps;
    for (const Line& line : other)
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            auto it = after.find(line[k]);
            if (it == after.end() || it->second != line[k + 1]) steps.push_back({line[k], line[k + 1]});
        }
    std::shuffle(steps.begin(), steps.end(), rng);
    for (const auto& [a, b] : steps) {
        std::vector<int> trial = values;
        if (breakStep(lines, trial, a, b, rng)) {
            values = std::move(trial);
            return true;
        }
    }
    return false;
}

}  // namespace detail_generator

std::vector<StagePlan> PlanStages() {
    struct Size {
        int x, y, count, linesFrom, linesTo, holesFrom, holesTo;
        double mergeFrom, mergeTo;
    };
    // Sizes rise; inside each the lines, holes and merges rise.
    const Size sizes[] = {
        {4, 4, 5, 1, 2, 0, 0, 0.15, 0.5}, {4, 5, 5, 1, 2, 0, 0, 0.2, 0.6}, {5, 5, 6, 1, 2, 0, 1, 0.2, 0.6},
        {5, 6, 6, 2, 3, 0, 2, 0.25, 0.7}, {6, 6, 7, 2, 3, 0, 2, 0.25, 0.7}, {5, 7, 6, 2, 3, 1, 3, 0.3, 0.8},
        {6, 7, 7, 2, 4, 1, 3, 0.3, 0.8},  {6, 8, 9, 3, 4, 2, 4, 0.35, 0.9}, {6, 9, 9, 3, 4, 2, 4, 0.35, 1.0},
    };
    std::vector<StagePlan> plan;
    for (const Size& s : sizes)
        for (int i = 0; i < s.count; ++i) {
            // Runs from 0 at the first stage of a size to 1 at the last; a lone stage would take
            // the starting values.
            const double t = s.count > 1 ? static_cast<double>(i) / (s.count - 1) : 0;
            StagePlan p;
            p.xcount = s.x;
            p.ycount = s.y;
            // Adding 0.5 before the cast rounds to nearest: five stages going from 1 to 2 lines
            // get 1, 1, 2, 2, 2.
            p.lines = static_cast<int>(s.linesFrom + (s.linesTo - s.linesFrom) * t + 0.5);
            p.holes = static_cast<int>(s.holesFrom + (s.holesTo - s.holesFrom) * t + 0.5);
            p.merge = s.mergeFrom + (s.mergeTo - s.mergeFrom) * t;
            plan.push_back(p);
        }
    return plan;
}

std::optional<MadeStage> MakeStage(const StagePlan& plan, std::mt19937_64& rng, bool requireUnique) {
    using namespace detail_generator;
    const int n = plan.xcount * plan.ycount;
    for (int attempt = 0; attempt < 60; ++attempt) {
        std::vector<bool> cells(static_cast<std::size_t>(n), true);
        // The same cell can be drawn twice, so plan.holes is an upper limit.
        for (int h = 0; h < plan.holes; ++h) cells[static_cast<std::size_t>(pick(rng, 0, n - 1))] = false;
        const Graph g(plan.xcount, plan.ycount, cells);
        PathSearch search(g, rng);
        std::optional<Line> path;
        for (int tries = 0; tries < 20 && !path; ++tries) {
            int start = pick(rng, 0, n - 1);
            // A draw that hits a hole still uses up one of the tries.
            if (!cells[static_cast<std::size_t>(start)]) continue;
            path = search.from(start, 20000);
        }
        // Holes can cut the grid apart or leave it without a full path, so the next attempt draws
        // new ones.
        if (!path) continue;
        backbite(g, *path, rng, n * 20);
        const std::vector<Line> lines = inStartOrder(cut(*path, plan.lines, rng));

        // Numbers climbing along each line, mostly by one.
        std::vector<int> values(static_cast<std::size_t>(n), szlx::kHole);
        for (const Line& line : lines) {
            int v = 0;
            values[static_cast<std::size_t>(line.front())] = szlx::kStart;
            for (std::size_t k = 1; k < line.size(); ++k) {
                const int roll = pick(rng, 0, 9);
                // Of the ten rolls, seven climb by 1, two by 2 and one by 3. With v starting at 0,
                // the first number of a line is 1 to 3.
                v += roll < 7 ? 1 : roll < 9 ? 2 : 3;
                values[static_cast<std::size_t>(line[k])] = v;
            }
        }
        // Break every other cover.
        SolveResult solved;
        bool broken = false;
        for (int repair = 0; repair < 80; ++repair) {
            solved = Solve(stageOf(g, lines, values), 2);
            if (solved.count <= 1) break;
            // Take a cover that is not the intended one, as breaking the intended one would be
            // pointless.
            const auto& other = solved.solutions[0] == lines ? solved.solutions[1] : solved.solutions[0];
            if (!breakOther(lines, other, values, rng)) {
                broken = true;
                break;
            }
        }
        const bool unique = !broken && solved.count == 1;
        if (!unique && requireUnique) continue;
        // Merge numbers into repeats while the cover stays the only one.
        if (unique) {
            std::vector<std::pair<int, int>> offers;  // (cell, the cell before it)
            // Starting at the third cell leaves the first number after the start unmerged.
            for (const Line& line : lines)
                for (std::size_t k = 2; k < line.size(); ++k) offers.push_back({line[k], line[k - 1]});
            std::shuffle(offers.begin(), offers.end(), rng);
            // Cutting the shuffled list keeps a random share: 10 offers at 0.35 leave 3.
            offers.resize(static_cast<std::size_t>(static_cast<double>(offers.size()) * plan.merge));
            for (const auto& [c, before] : offers) {
                // Read from the current numbers, because an earlier merge may have moved either
                // cell; zero means they are equal already.
                const int drop = values[static_cast<std::size_t>(c)] - values[static_cast<std::size_t>(before)];
                if (drop <= 0) continue;
                std::vector<int> trial = values;
                for (const Line& line : lines) {
                    auto it = std::find(line.begin(), line.end(), c);
                    if (it == line.end()) continue;
                    // The rest of the line drops along, so later steps keep their size: 1 2 4 5
                    // merged at the 4 becomes 1 2 2 3.
                    for (; it != line.end(); ++it) trial[static_cast<std::size_t>(*it)] -= drop;
                }
                if (Solve(stageOf(g, lines, trial), 2).count == 1) values = std::move(trial);
            }
            // Solved again so that the node count, which MakeStages sorts by, belongs to the final
            // numbers.
            solved = Solve(stageOf(g, lines, values), 2);
        }
        MadeStage made;
        made.stage = stageOf(g, lines, values);
        made.solution = lines;
        made.unique = solved.count == 1;
        made.nodes = solved.nodes;
        if (solved.count >= 1) return made;
    }
    return std::nullopt;
}

std::vector<MadeStage> MakeStages(std::uint64_t seed) {
    const std::vector<StagePlan> plan = PlanStages();
    // One generator serves the whole run, so a stage depends on the draws of the stages before it.
    std::mt19937_64 rng(seed);
    std::vector<MadeStage> out;
    std::size_t i = 0;
    while (i < plan.size()) {
        // One size at a time, ordered by the solver's effort.
        std::size_t end = i;
        while (end < plan.size() && plan[end].xcount == plan[i].xcount && plan[end].ycount == plan[i].ycount) ++end;
        std::vector<MadeStage> group;
        for (std::size_t k = i; k < end; ++k) {
            std::optional<MadeStage> made = MakeStage(plan[k], rng, true);
            // Falls back to a stage with several covers, marked by its unique flag. If this fails
            // too, the plan is dropped and the result is shorter than the plan.
            if (!made) made = MakeStage(plan[k], rng, false);
            if (made) group.push_back(std::move(*made));
        }
        // Stable, so stages of equal effort keep the order of the plan.
        std::stable_sort(group.begin(), group.end(),
                         [](const MadeStage& a, const MadeStage& b) { return a.nodes < b.nodes; });
        for (auto& m : group) out.push_back(std::move(m));
        i = end;
    }
    return out;
}

}  // namespace szlx_tools
