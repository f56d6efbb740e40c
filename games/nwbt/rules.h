#pragma once
// 女娲补天's rules, free of the engine: the puzzle generator (a cube of star
// patterns, an unfolded net of it with two blank faces, decoys around the net
// and twelve candidates per blank), the pattern turns and the answer tests.
// The scene's DataHandler, the checker in tools/nwbt and the tests all use
// this one code.
//
// Directions on a face and on the board count counter-clockwise: 0 up
// (row - 1), 1 left (column - 1), 2 down (row + 1), 3 right (column + 1).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace NWBT {

// A star pattern: cells row-major from the top-left, 1 = a star. Shared and
// never changed once made, so a turn by zero can hand back the very same array.
using Cells = std::shared_ptr<const std::vector<std::int32_t>>;
// A grid of ids, rows of columns: 0 = nothing, 1..6 = a face, < 0 = a decoy.
using IdGrid = std::vector<std::vector<std::int32_t>>;

inline constexpr int kFaceCount = 6;

struct StageData {
    std::map<int, Cells> cubes;             // face -> its pattern, canonical orientation
    IdGrid opens;                           // the net, its bounding box
    IdGrid maps;                            // the board: the net among decoys
    std::map<int, Cells> shows;             // id -> the pattern shown for it
    std::map<int, std::vector<int>> opts;   // hole -> its candidate ids
};

// Where each face sits on the cube the scene shows, in the cube's own frame
// (x right, y up, z away from the viewer): its outward normal and the
// direction its top edge points to when seen in its canonical orientation.
// Its right edge points along normal × up. Across the top edge lies the face
// whose normal is `up`, and so on round: this is face_relat in 3D.
struct FaceFrame {
    std::array<int, 3> normal;
    std::array<int, 3> up;
};
// Index 1..6; index 0 is unused.
extern const std::array<FaceFrame, kFaceCount + 1> kFaceFrames;

// The generator's settings, fields and operations. The scene's DataHandler
// is one of these on a component; the checker makes its own.
class StageMaker {
public:
    std::int32_t StarRCount = 3;   // cells along one side of a face
    std::int32_t StarSCount = 2;   // least stars on a pattern
    std::int32_t StarLCount = 6;   // most stars on a pattern
    std::int32_t MrowCount = 6;    // board rows outside the simple mode
    std::int32_t McolCount = 6;    // board columns
    std::int32_t MoptCount = 12;   // candidates for one blank face
    std::int32_t face_count = 0;   // 6 once created
    std::int32_t total_star = 0;   // StarRCount² once created
    // face -> its neighbours across its up, left, down and right edge.
    std::map<int, std::array<int, 4>> face_relat;
    NWBT::StageData StageData;

    // What the component does when it is created: checks the settings (a value
    // that would break the generator goes back to its default; the returned
    // lines say which and why), then sets face_count, total_star and
    // face_relat and empties StageData.
    std::vector<std::string> Created();

    // The source of every draw; it must outlive the maker's use of it.
    void UseRandom(std::mt19937_64& random) { random_ = &random; }
    // A uniform integer in lo..hi, both ends included (lo when hi < lo).
    int RandomBetween(int lo, int hi);

    void CreateStage();
    Cells CreateGrid(int star);
    void CreateCube();
    void CreateOpen();
    void RandRotate();
    // Returns the next free id (-31 on a 6 × 6 board).
    int CreateMap();
    void CreateGoal(int index);
    // Exactly 100 swaps of two distinct positions.
    void RandChange(std::vector<int>& ids);

    // `grid` turned (new_ - old_) mod 4 quarter turns counter-clockwise; a turn
    // of 0 returns `grid` itself. A missing grid, or one of another size than
    // StarRCount², comes back as it was.
    Cells CalcRotate(int new_, int old_, const Cells& grid) const;
    // Both present, equal length, equal cell by cell.
    static bool CheckGrid(const Cells& grid1, const Cells& grid2);
    // (calc_ + new_ - old_) brought into 0..3.
    static int CalcDirect(int new_, int old_, int calc_);

private:
    // The bounding box of the net on the work grid while it is laid out.
    struct Bounds {
        int left, right, top, bottom;
    };
    void HandleOpen(IdGrid& work, int x, int y, int face, Bounds& box);

    std::mt19937_64* random_ = nullptr;
};

// The answer tests over the player's answers (hole -> candidate id).
bool CheckOver(const std::map<int, std::vector<int>>& opts, const std::map<int, int>& answers);
bool CheckOpt(const std::map<int, std::vector<int>>& opts, const std::map<int, int>& answers);

}  // namespace NWBT
