/*
 * Builds one puzzle and judges the answers to it. CreateStage runs its steps in a fixed order over
 * the shared StageData: patterns for the cube, a random net with its patterns turned to suit their
 * places, a board of decoys around the net, and two adjoining net cells as holes with their
 * candidates. Created must have filled face_relat and total_star, and UseRandom must have set a
 * source, before the first CreateStage. CheckOver and CheckOpt need only the candidate map and the
 * player's answers.
 */
#include "games/nwbt/rules.h"

#include <algorithm>
#include <utility>

namespace NWBT {

// Must agree with face_relat. For face 4, `up` is (0, 0, 1), the normal of face 3, and
// face_relat[4] begins with 3; normal × up is (1, 0, 0), the normal of face 6, the last entry
// there.
const std::array<FaceFrame, kFaceCount + 1> kFaceFrames = {{
    {{0, 0, 0}, {0, 0, 0}},
    {{0, 0, -1}, {0, 1, 0}},   // 1: front, facing the viewer
    {{0, -1, 0}, {0, 0, -1}},  // 2: bottom, its top edge along the front
    {{0, 0, 1}, {0, -1, 0}},   // 3: back, upside down
    {{0, 1, 0}, {0, 0, 1}},    // 4: top, its top edge along the back
    {{-1, 0, 0}, {0, 1, 0}},   // 5: left
    {{1, 0, 0}, {0, 1, 0}},    // 6: right
}};

namespace detail_rules {

// The defaults a faulty scene value falls back to.
struct Defaults {
    std::int32_t StarRCount = 3, StarSCount = 2, StarLCount = 6, MrowCount = 6, McolCount = 6, MoptCount = 12;
};
constexpr Defaults kDefaults{};
// The board must hold a net of any shape, 3 × 5 cells either way.
constexpr int kLeastBoardSide = 5;
// The candidate array holds the answer and up to three turned copies of it.
constexpr int kLeastOptions = 4;
// Generous bounds that keep the board and its tiles a sensible size.
constexpr int kMostBoardSide = 12;
constexpr int kMostOptions = 36;
constexpr int kMostSide = 6;

constexpr int kDirections = 4;
constexpr int kSteps[kDirections][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};  // up, left, down, right
constexpr int kShuffleSwaps = 100;

// In C++ `%` keeps the sign of the dividend, so -1 needs the added 4 to come out as 3.
int mod4(int v) { return ((v % 4) + 4) % 4; }

int indexOf(const std::array<int, 4>& around, int face) {
    for (int i = 0; i < 4; ++i)
        if (around[i] == face) return i;
    return -1;
}

}  // namespace detail_rules

// The order of the checks matters: the star limits are measured against an already corrected
// StarRCount, and StarLCount against an already corrected StarSCount. With StarRCount 2 and
// StarSCount 2 a face has 4 cells, so a StarLCount of 6 is refused and becomes max(2, min(6, 3)) =
// 3.
std::vector<std::string> StageMaker::Created() {
    using namespace detail_rules;
    std::vector<std::string> faults;
    auto reset = [&faults](std::int32_t& field, std::int32_t fallback, const char* name, const std::string& why) {
        faults.push_back(std::string(name) + " = " + std::to_string(field) + " " + why + "; using " +
                         std::to_string(fallback));
        field = fallback;
    };
    if (StarRCount < 2 || StarRCount > kMostSide)
        reset(StarRCount, kDefaults.StarRCount, "StarRCount", "is not a face side of 2 to 6 cells");
    const int cells = StarRCount * StarRCount;
    if (StarSCount < 0 || StarSCount >= cells)
        reset(StarSCount, std::min(kDefaults.StarSCount, cells - 1), "StarSCount",
              "is not between 0 and one less than the cells of a face (with only full patterns a decoy could "
              "never be found)");
    // Above a full face most draws would be full patterns, and the search
    // for a decoy unlike a full answer would all but never end.
    if (StarLCount < std::max(1, StarSCount) || StarLCount > cells)
        reset(StarLCount, std::max(StarSCount, std::min(kDefaults.StarLCount, cells - 1)), "StarLCount",
              "is not between the least star count (and 1) and the cells of a face");
    if (MrowCount < kLeastBoardSide || MrowCount > kMostBoardSide)
        reset(MrowCount, kDefaults.MrowCount, "MrowCount", "cannot hold every net (5 to 12 rows)");
    if (McolCount < kLeastBoardSide || McolCount > kMostBoardSide)
        reset(McolCount, kDefaults.McolCount, "McolCount", "cannot hold every net (5 to 12 columns)");
    if (MoptCount < kLeastOptions || MoptCount > kMostOptions)
        reset(MoptCount, kDefaults.MoptCount, "MoptCount", "cannot hold the answer and its turns (4 to 36)");

    face_count = kFaceCount;
    total_star = StarRCount * StarRCount;
    face_relat = {
        {1, {4, 5, 2, 6}}, {2, {1, 5, 3, 6}}, {3, {2, 5, 4, 6}},
        {4, {3, 5, 1, 6}}, {5, {4, 3, 2, 1}}, {6, {4, 1, 2, 3}},
    };
    StageData = {};
    return faults;
}

int StageMaker::RandomBetween(int lo, int hi) {
    if (hi <= lo || !random_) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(*random_);
}

void StageMaker::CreateStage() {
    CreateCube();
    CreateOpen();
    CreateGoal(CreateMap());
}

Cells StageMaker::CreateGrid(int star) {
    auto grid = std::make_shared<std::vector<std::int32_t>>(static_cast<std::size_t>(total_star), 0);
    // Draw among the cells still blank: the k-th blank cell is the pick.
    const int n = std::min(star, total_star);
    for (int placed = 0; placed < n; ++placed) {
        // The range shrinks with the blanks left, so no draw has to be repeated: on a face of 9
        // cells the third star picks k from 0..6 among 7 blanks.
        int k = RandomBetween(0, total_star - placed - 1);
        for (std::int32_t& cell : *grid) {
            if (cell) continue;
            if (k-- == 0) {
                cell = 1;
                break;
            }
        }
    }
    return grid;
}

void StageMaker::CreateCube() {
    StageData.cubes.clear();
    for (int face = 1; face <= face_count; ++face)
        StageData.cubes[face] = CreateGrid(RandomBetween(StarSCount, StarLCount));
}

void StageMaker::HandleOpen(IdGrid& work, int x, int y, int face, Bounds& box) {
    work[x][y] = face;
    box.left = std::min(box.left, x);
    box.right = std::max(box.right, x);
    box.top = std::min(box.top, y);
    box.bottom = std::max(box.bottom, y);
}

// Walks over the cube from face 1. Each pass places one or more unplaced neighbours of face c,
// then moves on to the first of them. p is the face the walk came from and b the board direction
// in which p lies; together they tell how far c is turned on the board.
void StageMaker::CreateOpen() {
    using namespace detail_rules;
    StageData.shows.clear();
    // Face 1 stands at (6, 6) and the other five faces reach at most 5 cells away, so the walk
    // stays inside the 12 × 12 grid.
    const int side = 2 * face_count, start = face_count;
    IdGrid work(side, std::vector<std::int32_t>(side, 0));
    work[start][start] = 1;
    StageData.shows[1] = StageData.cubes[1];
    std::vector<bool> placed(face_count + 1, false);
    placed[1] = true;
    int placedCount = 1;
    Bounds box{start, start, start, start};

    // idx[f][g]: where neighbour g stands in face_relat[f].
    std::vector<std::array<int, 7>> idx(face_count + 1);
    for (int f = 1; f <= face_count; ++f)
        for (int g = 1; g <= face_count; ++g) idx[f][g] = indexOf(face_relat[f], g);

    int c = 1, x = start, y = start, p = 0, b = 0;
    std::vector<int> candidates;
    while (placedCount < face_count) {
        candidates.clear();
        for (int g : face_relat[c])
            if (!placed[g]) candidates.push_back(g);
        if (candidates.empty()) {
            // A dead end returns to face 1, which is not turned on the work grid, hence p = 0. The
            // walk cannot stick there: face 3 borders every face but 1, so it is placed before a
            // dead end can occur, and whatever is left then borders face 1.
            c = 1, x = start, y = start, p = 0;
            continue;
        }
        int k = RandomBetween(1, static_cast<int>(candidates.size()));
        int next = 0, nextX = 0, nextY = 0, nextBack = 0;
        while (k-- > 0) {
            const int pick = RandomBetween(0, static_cast<int>(candidates.size()) - 1);
            const int g = candidates[pick];
            candidates.erase(candidates.begin() + pick);
            // Carries the turn of c over to g. After a step up from face 1 to face 4, b is 2 and
            // idx[4][1] is 2 as well, so face 4 is unturned and face 5, at idx 1, goes to its
            // left.
            const int d = p == 0 ? idx[c][g] : CalcDirect(b, idx[c][p], idx[c][g]);
            const int gx = x + kSteps[d][0], gy = y + kSteps[d][1];
            HandleOpen(work, gx, gy, g, box);
            placed[g] = true;
            ++placedCount;
            const int back = (d + 2) % 4;
            // Turns g until the edge it shares with c faces c. Left of that face 4, face 5 has c
            // on its right (back = 3) but lists it as its upper neighbour (0), so the pattern gets
            // three quarter turns.
            StageData.shows[g] = CalcRotate(back, idx[g][c], StageData.cubes[g]);
            if (next == 0) next = g, nextX = gx, nextY = gy, nextBack = back;
        }
        p = c, c = next, x = nextX, y = nextY, b = nextBack;
    }

    IdGrid opens(box.right - box.left + 1, std::vector<std::int32_t>(box.bottom - box.top + 1, 0));
    for (std::size_t i = 0; i < opens.size(); ++i)
        for (std::size_t j = 0; j < opens[i].size(); ++j) opens[i][j] = work[box.left + i][box.top + j];
    StageData.opens = std::move(opens);
    RandRotate();
}

// Turns the net q quarter turns counter-clockwise and the face patterns with it, by the same cell
// formulas as CalcRotate; turning only one of the two would break the match along shared edges. An
// odd q swaps rows and columns.
void StageMaker::RandRotate() {
    const int q = RandomBetween(0, 3);
    if (q == 0) return;
    const IdGrid& old = StageData.opens;
    const int rows = static_cast<int>(old.size()), cols = rows ? static_cast<int>(old[0].size()) : 0;
    IdGrid turned = q == 2 ? IdGrid(rows, std::vector<std::int32_t>(cols, 0))
                           : IdGrid(cols, std::vector<std::int32_t>(rows, 0));
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            const int v = old[i][j];
            if (q == 1) turned[cols - 1 - j][i] = v;
            else if (q == 2) turned[rows - 1 - i][cols - 1 - j] = v;
            else turned[j][rows - 1 - i] = v;
            if (v > 0) StageData.shows[v] = CalcRotate(q, 0, StageData.shows[v]);
        }
    }
    StageData.opens = std::move(turned);
}

int StageMaker::CreateMap() {
    const IdGrid& opens = StageData.opens;
    const int rows = static_cast<int>(opens.size()), cols = rows ? static_cast<int>(opens[0].size()) : 0;
    // Neither range is negative: Created demands board sides of at least 5, and no net of a cube
    // is longer than that.
    const int a = RandomBetween(0, MrowCount - rows);
    const int o = RandomBetween(0, McolCount - cols);
    IdGrid maps(MrowCount, std::vector<std::int32_t>(McolCount, 0));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) maps[a + i][o + j] = opens[i][j];
    // Negative ids cannot collide with faces 1 to 6. A 6 × 6 board has 30 cells outside the net,
    // which take -1 to -30, so CreateGoal continues from -31.
    int id = -1;
    for (auto& row : maps) {
        for (std::int32_t& cell : row) {
            if (cell != 0) continue;
            cell = id;
            StageData.shows[id] = CreateGrid(RandomBetween(StarSCount, StarLCount));
            --id;
        }
    }
    StageData.maps = std::move(maps);
    return id;
}

void StageMaker::CreateGoal(int index) {
    StageData.opts.clear();
    const IdGrid& opens = StageData.opens;
    const int rows = static_cast<int>(opens.size()), cols = rows ? static_cast<int>(opens[0].size()) : 0;
    const int s = RandomBetween(0, 1);
    // A pair is stored as the index of its left or upper cell. With 4 columns, (1, 2) becomes 6,
    // and 6 / 4 = 1 and 6 % 4 = 2 recover it.
    std::vector<int> pairs;
    if (s == 0) {
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols - 1; ++j)
                if (opens[i][j] > 0 && opens[i][j + 1] > 0) pairs.push_back(cols * i + j);
    } else {
        for (int j = 0; j < cols; ++j)
            for (int i = 0; i < rows - 1; ++i)
                if (opens[i][j] > 0 && opens[i + 1][j] > 0) pairs.push_back(cols * i + j);
    }
    if (pairs.empty()) return;  // a net always has both kinds of neighbours
    const int number = pairs[RandomBetween(0, static_cast<int>(pairs.size()) - 1)];
    const int i = number / cols, j = number % cols;
    const int holes[2] = {opens[i][j], s == 0 ? opens[i][j + 1] : opens[i + 1][j]};

    // index keeps falling across both holes, so they share no new ids: with 12 candidates each and
    // a start at -31, the first hole uses -31 to -41 and the second -42 to -52.
    for (int h : holes) {
        const Cells pattern = StageData.shows[h];
        std::vector<int> ids;
        ids.reserve(MoptCount);
        ids.push_back(h);
        for (int turn = 1; turn <= 3; ++turn) {
            Cells turned = CalcRotate(0, turn, pattern);
            // A symmetric pattern can look the same after a turn. Such a copy would look right but
            // count as wrong, since its id differs from the hole's.
            if (CheckGrid(turned, pattern)) continue;
            StageData.shows[index] = std::move(turned);
            ids.push_back(index--);
        }
        while (static_cast<int>(ids.size()) < MoptCount) {
            Cells decoy;
            do decoy = CreateGrid(RandomBetween(StarSCount, StarLCount));
            while (CheckGrid(decoy, pattern));
            StageData.shows[index] = std::move(decoy);
            ids.push_back(index--);
        }
        RandChange(ids);
        StageData.opts[h] = std::move(ids);
    }
}

void StageMaker::RandChange(std::vector<int>& ids) {
    const int n = static_cast<int>(ids.size());
    if (n < 2) return;
    for (int swaps = 0; swaps < detail_rules::kShuffleSwaps;) {
        const int a = RandomBetween(0, n - 1), b = RandomBetween(0, n - 1);
        if (a == b) continue;
        std::swap(ids[a], ids[b]);
        ++swaps;
    }
}

Cells StageMaker::CalcRotate(int new_, int old_, const Cells& grid) const {
    const int r = detail_rules::mod4(new_ - old_);
    const int R = StarRCount;
    if (r == 0 || !grid || static_cast<int>(grid->size()) != R * R) return grid;
    auto out = std::make_shared<std::vector<std::int32_t>>(grid->size(), 0);
    for (int i = 0; i < R; ++i) {
        for (int j = 0; j < R; ++j) {
            int ti, tj;
            // Row and column here are where the cell lands. In a 3 × 3 grid one quarter turn takes
            // the top-right cell (0, 2) to (0, 0).
            if (r == 1) ti = R - 1 - j, tj = i;
            else if (r == 2) ti = R - 1 - i, tj = R - 1 - j;
            else ti = j, tj = R - 1 - i;
            (*out)[ti * R + tj] = (*grid)[i * R + j];
        }
    }
    return out;
}

bool StageMaker::CheckGrid(const Cells& grid1, const Cells& grid2) {
    return grid1 && grid2 && *grid1 == *grid2;
}

// One correction is enough because the arguments are directions in 0..3, which keeps the sum
// within -3..6. For example, 0 + 1 - 3 = -2 becomes 2.
int StageMaker::CalcDirect(int new_, int old_, int calc_) {
    int d = calc_ + new_ - old_;
    if (d < 0) d += 4;
    else if (d >= 4) d -= 4;
    return d;
}

bool CheckOver(const std::map<int, std::vector<int>>& opts, const std::map<int, int>& answers) {
    for (const auto& [hole, candidates] : opts)
        if (!answers.contains(hole)) return false;
    return true;
}

// The right candidate is the one whose id equals the hole's own. A hole without an answer fails
// too, so CheckOver need not be called first.
bool CheckOpt(const std::map<int, std::vector<int>>& opts, const std::map<int, int>& answers) {
    for (const auto& [hole, candidates] : opts) {
        const auto found = answers.find(hole);
        if (found == answers.end() || found->second != hole) return false;
    }
    return true;
}

}  // namespace NWBT
