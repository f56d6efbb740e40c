#pragma once
// The 黑白无双 flip rule as linear algebra over GF(2). A tap flips a cube
// and its up to six neighbours; flipping twice undoes a flip, so a set of
// taps matters, not their order or repetition, and the block a set of taps
// makes from all white is A·x, with A the n × n matrix (n = the block's
// cubes) whose column i is the flip pattern of cube i. Gaussian elimination
// gives one solution of A·x = target; adding any vector of A's null space
// gives the others. The shortest solution is the lightest of them, found by
// a Gray-code walk over every combination of the null space's basis (one
// XOR a step). Null spaces can be large (19 dimensions at 5 × 5 × 5, 24 at
// the tool's 8 × 8 × 6, some 16 million combinations), so the levels prefer
// sizes with small ones.
#include "games/hbws/rules.h"

#include <bitset>
#include <optional>
#include <vector>

namespace hbws_tools {

using hbws::BlockSize;
using hbws::CubePos;

inline constexpr int kMaxCubes = hbws::kMaxSide * hbws::kMaxSide * hbws::kMaxLayers;

// A block's cubes, bit CubeIndex set for a black cube (or a tapped one).
using Cubes = std::bitset<kMaxCubes>;

// Cubes numbered layer by layer, then by z, then by x.
inline int CubeIndex(BlockSize s, CubePos p) { return (p.y * s.z + p.z) * s.x + p.x; }
inline CubePos CubeAt(BlockSize s, int i) { return {i % s.x, i / (s.x * s.z), (i / s.x) % s.z}; }

// The cubes one tap at `p` flips.
Cubes FlipPattern(BlockSize size, CubePos p);
// The block the taps make from all white.
Cubes Apply(BlockSize size, const std::vector<CubePos>& taps);
// The cubes in a list set.
Cubes CubesOf(BlockSize size, const std::vector<CubePos>& cubes);

struct Solution {
    std::vector<CubePos> taps;  // a shortest set of taps, lowest layer first
    int nullity = 0;            // dimension of the null space: 2^nullity tap sets make the same block
};

// A shortest tap set that turns an all-white block into `target`; nullopt
// when no tap set does (possible only when the null space is not trivial).
// The size must be within 1..kMaxSide across and 1..kMaxLayers layers.
std::optional<Solution> SolveShortest(BlockSize size, const Cubes& target);
// The dimension of the null space of a block size's flip matrix.
int Nullity(BlockSize size);

}  // namespace hbws_tools
