/*
 * Proves a generated cube-net puzzle by folding the net itself and comparing the patterns shown
 * with what the fold gives. ProveStage runs three checks in a fixed order and stops at the first
 * fault: the net and its fold, the board around it, then the two holes with their candidates. The
 * later checks build on the earlier ones: the fold yields the face patterns as they must look in
 * the net, and the board yields the first id left free for wrong candidates.
 */
#include "tools/nwbt/stage_proof.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

namespace nwbt_tools {

using NWBT::Cells;
using NWBT::IdGrid;

namespace {

using V3 = std::array<int, 3>;

V3 neg(V3 a) { return {-a[0], -a[1], -a[2]}; }
// The operand order matters: cross(normal, up) is taken as a face's right everywhere here, and
// swapping the two would give its left. Normal (0, 0, 1) with up (0, 1, 0) gives (-1, 0, 0).
V3 cross(V3 a, V3 b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }

int faceWithNormal(V3 n) {
    for (int f = 1; f <= NWBT::kFaceCount; ++f)
        if (NWBT::kFaceFrames[f].normal == n) return f;
    return 0;
}

// The cube lies under the net, the cell's face on top, seen from outside.
// `north` and `east` are the cube directions that point to row - 1 and
// column + 1 of the net.
struct Pose {
    V3 top, north, east;
};

// Rolls the cube so that the face on the side facing net direction d comes
// on top (0 up, 1 left, 2 down, 3 right).
Pose roll(const Pose& p, int d) {
    // The old top ends up facing the cell the cube came from. Rolling up (0) makes it point south,
    // so the new north is neg(top), and rolling down (2) from there restores the pose.
    switch (d) {
    case 0: return {p.north, neg(p.top), p.east};
    case 2: return {neg(p.north), p.top, p.east};
    case 3: return {p.east, p.north, neg(p.top)};
    default: return {neg(p.east), p.north, p.top};
    }
}

// The net direction a cube direction points to on top of the pose (-1: none).
int netDirection(const Pose& p, V3 v) {
    if (v == p.north) return 0;
    if (v == neg(p.east)) return 1;
    if (v == neg(p.north)) return 2;
    if (v == p.east) return 3;
    return -1;
}

// Row and column steps, indexed by the direction numbers that roll and netDirection use. They run
// counter-clockwise from up, which is why a direction also serves as a count of quarter turns.
constexpr int kSteps[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

struct Placed {
    int face = 0;
    int turn = 0;  // quarter turns counter-clockwise from the canonical orientation
};

// Folds the net from its first face cell, laid with its top edge towards
// `firstTurn`; the face and turn every face cell gets, or empty when two
// cells fold onto one face or a face's right edge would not lie clockwise
// of its top edge (a mirrored fold).
std::map<std::pair<int, int>, Placed> fold(const IdGrid& opens, int firstTurn) {
    std::map<std::pair<int, int>, Placed> out;
    const int rows = static_cast<int>(opens.size());
    const int cols = rows ? static_cast<int>(opens[0].size()) : 0;
    std::pair<int, int> start{-1, -1};
    for (int i = 0; i < rows && start.first < 0; ++i)
        for (int j = 0; j < cols; ++j)
            if (opens[i][j] > 0) {
                start = {i, j};
                break;
            }
    if (start.first < 0) return out;
    const NWBT::FaceFrame& f0 = NWBT::kFaceFrames[opens[start.first][start.second]];
    const V3 up = f0.up, right = cross(f0.normal, f0.up);
    Pose first{f0.normal, {}, {}};
    // firstTurn is the direction in which the face's up points in the net. For 1 it points left,
    // so east is neg(up) and the face's right points north.
    switch (firstTurn) {
    case 0: first.north = up, first.east = right; break;
    case 1: first.north = right, first.east = neg(up); break;
    case 2: first.north = neg(up), first.east = neg(right); break;
    default: first.north = neg(right), first.east = up; break;
    }
    std::vector<std::pair<std::pair<int, int>, Pose>> todo{{start, first}};
    std::set<int> faces;
    while (!todo.empty()) {
        auto [cell, pose] = todo.back();
        todo.pop_back();
        if (out.contains(cell)) continue;
        const int face = faceWithNormal(pose.top);
        const NWBT::FaceFrame& frame = NWBT::kFaceFrames[face];
        const int turn = netDirection(pose, frame.up);
        // Right lies one step clockwise of up, which is +3 modulo 4: with turn 1 (up points left)
        // the right edge must point in direction 0.
        if (turn < 0 || netDirection(pose, cross(frame.normal, frame.up)) != (turn + 3) % 4) return {};
        // A 2×2 block of cells ends here, because only three faces meet at a cube corner and so
        // two of its four cells land on one face.
        if (!faces.insert(face).second) return {};
        out[cell] = {face, turn};
        for (int d = 0; d < 4; ++d) {
            const int i = cell.first + kSteps[d][0], j = cell.second + kSteps[d][1];
            if (i < 0 || j < 0 || i >= rows || j >= cols || opens[i][j] <= 0) continue;
            todo.push_back({{i, j}, roll(pose, d)});
        }
    }
    // Cells not joined to the start through shared edges are absent, so the caller has to check
    // the size.
    return out;
}

// A plain turn of a pattern, written here again so the proof does not lean
// on the generator's own turning.
std::vector<std::int32_t> turned(const std::vector<std::int32_t>& cells, int side, int quarterTurns) {
    // The pattern holds side × side entries in row order. With side 3, one turn moves entry 2 (top
    // right) to 0 and entry 8 (bottom right) to 2; zero turns return a plain copy.
    std::vector<std::int32_t> out = cells;
    for (int t = 0; t < quarterTurns; ++t) {
        std::vector<std::int32_t> next(out.size());
        // A quarter turn counter-clockwise: the right column becomes the top row.
        for (int i = 0; i < side; ++i)
            for (int j = 0; j < side; ++j) next[(side - 1 - j) * side + i] = out[i * side + j];
        out = std::move(next);
    }
    return out;
}

// Returns the first fault as text, or an empty string when there is none, and fills `folded` with
// each face's pattern turned as it lies in the net. It has to pass before checkBoard and
// checkHoles run, since they read opens[0] and `folded` without testing them.
std::string checkNetAndFold(const NWBT::StageMaker& maker, std::map<int, std::vector<std::int32_t>>& folded) {
    const NWBT::StageData& s = maker.StageData;
    const IdGrid& opens = s.opens;
    if (opens.empty() || opens[0].empty()) return "the net is empty";
    const int rows = static_cast<int>(opens.size()), cols = static_cast<int>(opens[0].size());
    for (const auto& row : opens)
        if (static_cast<int>(row.size()) != cols) return "the net's rows differ in length";
    std::multiset<int> ids;
    bool firstRow = false, lastRow = false, firstCol = false, lastCol = false;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const int v = opens[i][j];
            if (v == 0) continue;
            if (v < 1 || v > NWBT::kFaceCount) return "the net holds id " + std::to_string(v);
            ids.insert(v);
            firstRow |= i == 0, lastRow |= i == rows - 1, firstCol |= j == 0, lastCol |= j == cols - 1;
        }
    if (ids != std::multiset<int>{1, 2, 3, 4, 5, 6}) return "the net does not hold each face once";
    if (!(firstRow && lastRow && firstCol && lastCol)) return "the net is not its own bounding box";

    // The net may lie in any of four turns, and the ids decide which. Each turn puts a different
    // side face on a neighbour of the start cell, so at most one can match.
    for (int firstTurn = 0; firstTurn < 4; ++firstTurn) {
        const auto placed = fold(opens, firstTurn);
        if (placed.size() != 6) continue;
        bool idsMatch = true;
        for (const auto& [cell, p] : placed) idsMatch &= opens[cell.first][cell.second] == p.face;
        if (!idsMatch) continue;
        for (const auto& [cell, p] : placed) {
            const auto cube = s.cubes.find(p.face);
            const auto shown = s.shows.find(p.face);
            if (cube == s.cubes.end() || !cube->second) return "face " + std::to_string(p.face) + " has no pattern";
            if (static_cast<int>(cube->second->size()) != maker.total_star)
                return "face " + std::to_string(p.face) + "'s pattern has the wrong size";
            // cubes holds the pattern in the face's canonical orientation and shows holds it as
            // seen in the net, so the two compare only after the turn.
            folded[p.face] = turned(*cube->second, maker.StarRCount, p.turn);
            if (shown == s.shows.end() || !shown->second || *shown->second != folded[p.face])
                return "face " + std::to_string(p.face) + " is not shown as the fold turns it";
        }
        return {};
    }
    return "the net does not fold onto the cube with its face ids";
}

std::string checkBoard(const NWBT::StageMaker& maker, int& nextId) {
    const NWBT::StageData& s = maker.StageData;
    const IdGrid& maps = s.maps;
    const IdGrid& opens = s.opens;
    if (static_cast<int>(maps.size()) != maker.MrowCount) return "the board has the wrong number of rows";
    // Both start past the board's edge, so a board without a face fails the fit test below.
    int top = maker.MrowCount, left = maker.McolCount;
    for (int i = 0; i < maker.MrowCount; ++i) {
        if (static_cast<int>(maps[i].size()) != maker.McolCount) return "a board row has the wrong length";
        for (int j = 0; j < maker.McolCount; ++j)
            if (maps[i][j] > 0) top = std::min(top, i), left = std::min(left, j);
    }
    const int rows = static_cast<int>(opens.size()), cols = static_cast<int>(opens[0].size());
    // The net's first row and column each hold a face, so the least face
    // row and column on the board are its offset.
    if (top + rows > maker.MrowCount || left + cols > maker.McolCount) return "the net does not fit the board";
    int expected = -1;
    for (int i = 0; i < maker.MrowCount; ++i)
        for (int j = 0; j < maker.McolCount; ++j) {
            const bool inNet = i >= top && i < top + rows && j >= left && j < left + cols;
            const int net = inNet ? opens[i - top][j - left] : 0;
            const int v = maps[i][j];
            if (net > 0) {
                if (v != net) return "the board does not hold the net at one offset";
                continue;
            }
            if (v != expected) return "the board's decoys are not numbered -1, -2, ... in reading order";
            const auto shown = s.shows.find(v);
            if (shown == s.shows.end() || !shown->second || static_cast<int>(shown->second->size()) != maker.total_star)
                return "decoy " + std::to_string(v) + " has no pattern";
            --expected;
        }
    // After four decoys, -1 to -4, this is -5, the first id a wrong candidate may use.
    nextId = expected;
    return {};
}

std::string checkHoles(const NWBT::StageMaker& maker, const std::map<int, std::vector<std::int32_t>>& folded,
                       int nextId, StageProof& proof) {
    const NWBT::StageData& s = maker.StageData;
    if (s.opts.size() != 2) return "there are not two holes";
    std::vector<std::pair<int, int>> cells;
    const IdGrid& opens = s.opens;
    for (const auto& [hole, candidates] : s.opts) {
        for (int i = 0; i < static_cast<int>(opens.size()); ++i)
            for (int j = 0; j < static_cast<int>(opens[i].size()); ++j)
                if (opens[i][j] == hole) cells.push_back({i, j});
    }
    if (cells.size() != 2) return "a hole is not a face of the net";
    // A distance of 1 in rows plus columns means a shared edge; diagonal neighbours give 2.
    const int di = std::abs(cells[0].first - cells[1].first), dj = std::abs(cells[0].second - cells[1].second);
    if (di + dj != 1) return "the holes are not neighbours in the net";
    proof.holesStacked = di == 1;

    // Shared by both holes, so a wrong candidate offered for one cannot be offered again for the
    // other.
    std::set<int> used;
    for (const auto& [hole, candidates] : s.opts) {
        const std::string name = "hole " + std::to_string(hole);
        if (static_cast<int>(candidates.size()) != maker.MoptCount) return name + " has the wrong number of candidates";
        int own = 0, lookAlikes = 0, answer = -1;
        for (int k = 0; k < static_cast<int>(candidates.size()); ++k) {
            // Apart from the hole's own face, a candidate needs an id at or below nextId: if that
            // is -5, then -5 and -6 pass, while decoy -4 and another face's id are refused.
            const int id = candidates[k];
            if (id == hole) {
                ++own;
            } else if (id >= 0 || id > nextId || !used.insert(id).second) {
                return name + " offers id " + std::to_string(id) + ", which is not a new candidate id";
            }
            const auto shown = s.shows.find(id);
            if (shown == s.shows.end() || !shown->second) return name + "'s candidate " + std::to_string(id) + " has no pattern";
            if (*shown->second == folded.at(hole)) ++lookAlikes, answer = k;
        }
        if (own != 1) return name + " does not offer its own id exactly once";
        // answer is a valid index only once lookAlikes is known to be 1, so this test has to come
        // before candidates[answer] is read.
        if (lookAlikes != 1) return name + " has " + std::to_string(lookAlikes) + " candidates that look right";
        if (candidates[answer] != hole) return name + "'s look-alike is not the hole's own face";
        proof.answers[hole] = answer;
    }
    return {};
}

}  // namespace

StageProof ProveStage(const NWBT::StageMaker& maker) {
    StageProof proof;
    std::map<int, std::vector<std::int32_t>> folded;
    int nextId = 0;
    std::string fault = checkNetAndFold(maker, folded);
    if (fault.empty()) fault = checkBoard(maker, nextId);
    if (fault.empty()) fault = checkHoles(maker, folded, nextId, proof);
    proof.sound = fault.empty();
    proof.fault = std::move(fault);
    // checkHoles may have stored the first hole's answer before the second one failed.
    if (!proof.sound) proof.answers.clear();
    return proof;
}

NWBT::StageMaker MakeGenerator(std::mt19937_64& random) {
    NWBT::StageMaker maker;
    maker.Created();
    maker.UseRandom(random);
    return maker;
}

// Gives one text for a net however it is turned or mirrored: all eight versions are written out
// and the smallest is kept. Since '#' sorts before '.', an L of three cells comes out as ##/#. in
// each position. Needs at least one face cell, as the bounding box is measured from them.
std::string NetShape(const IdGrid& opens) {
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < static_cast<int>(opens.size()); ++i)
        for (int j = 0; j < static_cast<int>(opens[i].size()); ++j)
            if (opens[i][j] > 0) cells.push_back({i, j});
    std::string best;
    for (int sym = 0; sym < 8; ++sym) {
        std::vector<std::pair<int, int>> t;
        for (auto [i, j] : cells) {
            int a = i, b = j;
            if (sym & 1) std::swap(a, b);
            if (sym & 2) a = -a;
            if (sym & 4) b = -b;
            t.push_back({a, b});
        }
        int minA = 1 << 20, minB = 1 << 20, maxA = -(1 << 20), maxB = -(1 << 20);
        for (auto [a, b] : t) minA = std::min(minA, a), minB = std::min(minB, b), maxA = std::max(maxA, a), maxB = std::max(maxB, b);
        std::vector<std::string> rows(maxA - minA + 1, std::string(maxB - minB + 1, '.'));
        for (auto [a, b] : t) rows[a - minA][b - minB] = '#';
        std::string text;
        for (const auto& row : rows) text += (text.empty() ? "" : "/") + row;
        if (best.empty() || text < best) best = text;
    }
    return best;
}

}  // namespace nwbt_tools
