#include "tools/hbws/cube_solver.h"

#include <stdexcept>

namespace hbws_tools {

namespace {

// One equation of the system: the cubes whose taps flip one cube, and (in
// the bit after the last cube) whether that cube must end black.
using Equation = std::bitset<kMaxCubes + 1>;
constexpr int kRhs = kMaxCubes;

void checkSize(BlockSize s) {
    if (s.x < 1 || s.z < 1 || s.y < 1 || s.x > hbws::kMaxSide || s.z > hbws::kMaxSide || s.y > hbws::kMaxLayers)
        throw std::invalid_argument("block size out of range");
}

// The system in reduced row echelon form.
struct Reduced {
    std::vector<Equation> rows;
    std::vector<int> pivotCol;
    std::vector<bool> isPivot;
    std::size_t rank = 0;
};

Reduced reduce(BlockSize size, const Cubes& target) {
    const int n = size.cubes();
    Reduced r;
    r.rows.resize(static_cast<std::size_t>(n));
    r.isPivot.assign(static_cast<std::size_t>(n), false);
    // A is symmetric (a tap at i flips j exactly when a tap at j flips i), so
    // equation i is cube i's own flip pattern.
    for (int i = 0; i < n; ++i) {
        const Cubes flips = FlipPattern(size, CubeAt(size, i));
        Equation& e = r.rows[static_cast<std::size_t>(i)];
        for (int j = 0; j < n; ++j)
            if (flips.test(static_cast<std::size_t>(j))) e.set(static_cast<std::size_t>(j));
        if (target.test(static_cast<std::size_t>(i))) e.set(kRhs);
    }
    for (int col = 0; col < n && r.rank < r.rows.size(); ++col) {
        std::size_t pivot = r.rank;
        while (pivot < r.rows.size() && !r.rows[pivot].test(static_cast<std::size_t>(col))) ++pivot;
        if (pivot == r.rows.size()) continue;
        std::swap(r.rows[pivot], r.rows[r.rank]);
        for (std::size_t k = 0; k < r.rows.size(); ++k)
            if (k != r.rank && r.rows[k].test(static_cast<std::size_t>(col))) r.rows[k] ^= r.rows[r.rank];
        r.pivotCol.push_back(col);
        r.isPivot[static_cast<std::size_t>(col)] = true;
        ++r.rank;
    }
    return r;
}

}  // namespace

Cubes FlipPattern(BlockSize size, CubePos p) {
    Cubes flips;
    hbws::ForEachFlipped(size, p, [&](CubePos c) { flips.set(static_cast<std::size_t>(CubeIndex(size, c))); });
    return flips;
}

Cubes Apply(BlockSize size, const std::vector<CubePos>& taps) {
    Cubes block;
    for (const CubePos& p : taps) block ^= FlipPattern(size, p);
    return block;
}

Cubes CubesOf(BlockSize size, const std::vector<CubePos>& cubes) {
    Cubes set;
    for (const CubePos& p : cubes)
        if (hbws::Inside(size, p)) set.set(static_cast<std::size_t>(CubeIndex(size, p)));
    return set;
}

std::optional<Solution> SolveShortest(BlockSize size, const Cubes& target) {
    checkSize(size);
    const int n = size.cubes();
    const Reduced r = reduce(size, target);
    for (std::size_t k = r.rank; k < r.rows.size(); ++k)
        if (r.rows[k].test(kRhs)) return std::nullopt;  // 0 = 1: no tap set makes this block

    // One solution: free cubes untapped.
    Cubes particular;
    for (std::size_t k = 0; k < r.rank; ++k)
        if (r.rows[k].test(kRhs)) particular.set(static_cast<std::size_t>(r.pivotCol[k]));
    // A basis of the null space: one vector per free cube.
    std::vector<Cubes> basis;
    for (int f = 0; f < n; ++f) {
        if (r.isPivot[static_cast<std::size_t>(f)]) continue;
        Cubes v;
        v.set(static_cast<std::size_t>(f));
        for (std::size_t k = 0; k < r.rank; ++k)
            if (r.rows[k].test(static_cast<std::size_t>(f))) v.set(static_cast<std::size_t>(r.pivotCol[k]));
        basis.push_back(v);
    }

    // The lightest of the 2^nullity solutions: step i of the Gray code flips
    // basis vector ctz(i).
    Cubes best = particular, current = particular;
    std::size_t bestCount = best.count();
    const unsigned long long combos = 1ull << basis.size();
    for (unsigned long long i = 1; i < combos; ++i) {
        current ^= basis[static_cast<std::size_t>(__builtin_ctzll(i))];
        const std::size_t count = current.count();
        if (count < bestCount) {
            best = current;
            bestCount = count;
        }
    }

    Solution out;
    out.nullity = static_cast<int>(basis.size());
    // Index order is layer by layer already: the taps come lowest layer first.
    for (int i = 0; i < n; ++i)
        if (best.test(static_cast<std::size_t>(i))) out.taps.push_back(CubeAt(size, i));
    return out;
}

int Nullity(BlockSize size) {
    checkSize(size);
    return size.cubes() - static_cast<int>(reduce(size, Cubes{}).rank);
}

}  // namespace hbws_tools
