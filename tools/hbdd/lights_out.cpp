#include "tools/hbdd/lights_out.h"

#include <stdexcept>

namespace hbdd_tools {

namespace {

// One equation of the system: the cells whose taps flip one cell, and (in
// the bit after the last cell) whether that cell must end black.
using Equation = std::bitset<kMaxCells + 1>;
constexpr int kRhs = kMaxCells;

}  // namespace

Cells FlipPattern(int n, CellPos p) {
    Cells flips;
    hbdd::ForEachFlipped(n, p, [&](CellPos c) { flips.set(static_cast<std::size_t>(CellIndex(n, c))); });
    return flips;
}

Cells Apply(int n, const std::vector<CellPos>& taps) {
    Cells board;
    for (const CellPos& p : taps) board ^= FlipPattern(n, p);
    return board;
}

Cells TargetOf(const hbdd::LevelFile& level) {
    Cells board;
    const int n = level.size();
    for (const auto& row : level.rows)
        for (const auto& cell : row)
            if (cell.black) board.set(static_cast<std::size_t>(CellIndex(n, cell.at)));
    return board;
}

std::optional<Solution> SolveShortest(int n, const Cells& target) {
    if (n < 1 || n > kMaxSide) throw std::invalid_argument("board size out of range");
    const int m = n * n;
    // A is symmetric (a tap at i flips j exactly when a tap at j flips i), so
    // equation i is cell i's own flip pattern.
    std::vector<Equation> rows(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        const Cells flips = FlipPattern(n, {i % n, i / n});
        for (int j = 0; j < m; ++j)
            if (flips.test(static_cast<std::size_t>(j))) rows[static_cast<std::size_t>(i)].set(static_cast<std::size_t>(j));
        if (target.test(static_cast<std::size_t>(i))) rows[static_cast<std::size_t>(i)].set(kRhs);
    }

    // Reduced row echelon form.
    std::vector<int> pivotCol;
    std::vector<bool> isPivot(static_cast<std::size_t>(m), false);
    std::size_t rank = 0;
    for (int col = 0; col < m && rank < rows.size(); ++col) {
        std::size_t pivot = rank;
        while (pivot < rows.size() && !rows[pivot].test(static_cast<std::size_t>(col))) ++pivot;
        if (pivot == rows.size()) continue;
        std::swap(rows[pivot], rows[rank]);
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (r != rank && rows[r].test(static_cast<std::size_t>(col))) rows[r] ^= rows[rank];
        pivotCol.push_back(col);
        isPivot[static_cast<std::size_t>(col)] = true;
        ++rank;
    }
    for (std::size_t r = rank; r < rows.size(); ++r)
        if (rows[r].test(kRhs)) return std::nullopt;  // 0 = 1: no tap set makes this board

    // One solution: free cells untapped.
    Cells particular;
    for (std::size_t k = 0; k < rank; ++k)
        if (rows[k].test(kRhs)) particular.set(static_cast<std::size_t>(pivotCol[k]));
    // A basis of the null space: one vector per free cell.
    std::vector<Cells> basis;
    for (int f = 0; f < m; ++f) {
        if (isPivot[static_cast<std::size_t>(f)]) continue;
        Cells v;
        v.set(static_cast<std::size_t>(f));
        for (std::size_t k = 0; k < rank; ++k)
            if (rows[k].test(static_cast<std::size_t>(f))) v.set(static_cast<std::size_t>(pivotCol[k]));
        basis.push_back(v);
    }

    // The lightest of the 2^nullity solutions (Gray code: one XOR a step).
    Cells best = particular, current = particular;
    const std::size_t combos = std::size_t{1} << basis.size();
    for (std::size_t i = 1; i < combos; ++i) {
        current ^= basis[static_cast<std::size_t>(__builtin_ctzll(i))];
        if (current.count() < best.count()) best = current;
    }

    Solution out;
    out.nullity = static_cast<int>(basis.size());
    for (int i = 0; i < m; ++i)
        if (best.test(static_cast<std::size_t>(i))) out.taps.push_back({i % n, i / n});
    return out;
}

}  // namespace hbdd_tools
