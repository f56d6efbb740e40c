/*
 * Solve turns away grids the search cannot hold, then builds a Search, whose constructor fixes the
 * neighbour lists and masks and whose run starts dfs at the first start cell. The recursion passes
 * the covered cells by value and shares the line lists, so only the lists are undone on the way
 * back. hopeful may reject a state only when no cover can follow from it; a stricter test would
 * make the counts too low.
 */
#include "tools/szlx/solver.h"

#include <array>

namespace szlx_tools {

namespace detail_solver {

using Mask = std::uint64_t;

// The one is widened before the shift, since a plain int could not reach bits 32 to 63.
inline Mask bit(int i) { return Mask{1} << i; }

class Search {
public:
    Search(const szlx::Stage& stage, int limit) : stage_(stage), limit_(limit) {
        const int n = stage.size();
        neighbours_.resize(static_cast<std::size_t>(n));
        for (int c = 0; c < n; ++c) {
            if (!stage.isCell(c)) continue;
            all_ |= bit(c);
            const int x = stage.xcount;
            // Sideways steps must stay in the row: at width 4, cells 3 and 4 differ by one but lie
            // in rows 0 and 1, so they are not joined.
            for (int d : {c - x, c + x, c - 1, c + 1})
                if (stage.isCell(d) && (d == c - x || d == c + x || d / x == c / x))
                    neighbours_[static_cast<std::size_t>(c)].push_back(d);
        }
        starts_ = stage.starts();
        for (int s : starts_) startMask_ |= bit(s);
    }

    SolveResult run() {
        SolveResult result;
        if (starts_.empty()) return result;
        lines_.assign(starts_.size(), {});
        for (std::size_t i = 0; i < starts_.size(); ++i) lines_[i].push_back(starts_[i]);
        // All start cells count as covered from the outset, so no line can run over the start of a
        // later one.
        dfs(0, starts_[0], startMask_);
        result.count = count_;
        result.solutions = std::move(found_);
        result.nodes = nodes_;
        return result;
    }

private:
    int value(int c) const { return stage_.values[static_cast<std::size_t>(c)]; }

    // Whether the uncovered cells can still all be covered, as far as the
    // two cheap tests see.
    bool hopeful(std::size_t line, int tail, Mask covered) const {
        const Mask open = all_ & ~covered;
        // Cells that must end a line.
        int deadEnds = 0;
        for (Mask m = open; m; m &= m - 1) {
            const int c = __builtin_ctzll(m);
            bool onward = false;
            for (int d : neighbours_[static_cast<std::size_t>(c)])
                if ((open & bit(d)) && value(d) >= value(c)) {
                    onward = true;
                    break;
                }
            if (!onward) ++deadEnds;
        }
        // Each remaining line, the current one included, has one end. With 3 starts and `line` at
        // 1, two lines are left, so three dead ends cannot all be covered.
        if (deadEnds > static_cast<int>(starts_.size() - line)) return false;
        // Every uncovered cell reachable from an open end.
        std::array<int, kMaxSolvedPositions> queue{};
        int head = 0, size = 0;
        // Start cells are never open and an open cell is queued once, so the queue cannot outgrow
        // the grid's positions.
        queue[size++] = tail;
        for (std::size_t l = line + 1; l < starts_.size(); ++l) queue[size++] = starts_[l];
        Mask reached = 0;
        while (head < size) {
            const int c = queue[head++];
            for (int d : neighbours_[static_cast<std::size_t>(c)])
                if ((open & bit(d)) && !(reached & bit(d)) && value(d) >= value(c)) {
                    reached |= bit(d);
                    queue[size++] = d;
                }
        }
        // Paths may share cells here, which real lines may not, so true is no promise of a cover
        // while false rules one out.
        return reached == open;
    }

    void dfs(std::size_t line, int tail, Mask covered) {
        if (count_ >= limit_) return;
        ++nodes_;
        // Tested before any line is ended, so a full grid counts once and later lines may consist
        // of their start cell alone.
        if (covered == all_) {
            ++count_;
            found_.push_back(lines_);
            return;
        }
        if (!hopeful(line, tail, covered)) return;
        for (int d : neighbours_[static_cast<std::size_t>(tail)]) {
            if ((covered & bit(d)) || value(d) < value(tail)) continue;
            lines_[line].push_back(d);
            dfs(line, d, covered | bit(d));
            lines_[line].pop_back();
            if (count_ >= limit_) return;
        }
        // Ends the current line here, even if it could go on, and hands over to the next start.
        if (line + 1 < starts_.size()) dfs(line + 1, starts_[line + 1], covered);
    }

    const szlx::Stage& stage_;
    int limit_;
    std::vector<std::vector<int>> neighbours_;
    std::vector<int> starts_;
    Mask all_ = 0, startMask_ = 0;
    std::vector<szlx::Line> lines_;
    std::vector<std::vector<szlx::Line>> found_;
    int count_ = 0;
    std::int64_t nodes_ = 0;
};

}  // namespace detail_solver

// The size limit protects the 64-bit masks, the width test the divisions by it, and the length
// test the unchecked reads of `values`.
SolveResult Solve(const szlx::Stage& stage, int limit) {
    if (stage.size() > kMaxSolvedPositions || stage.xcount <= 0 ||
        static_cast<int>(stage.values.size()) != stage.size()) {
        SolveResult none;
        none.searched = false;
        return none;
    }
    SolveResult result = detail_solver::Search(stage, limit).run();
    // Marks the count of 0 as no search made, not as proof that no cover exists.
    if (stage.starts().empty()) result.searched = false;
    return result;
}

}  // namespace szlx_tools
