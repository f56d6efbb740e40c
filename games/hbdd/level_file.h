#pragma once
// The 黑白迭代 level file: one board as the level prefab builds it (its
// place and scale, the rows of cells with their positions and colours) and
// its stored solution. JSON; the format is described in README.md.
//
// Reading checks everything a board needs (a square of N rows of N cells,
// every position once, finite numbers, solution steps on the board), so a
// parsed level can be built and played without further checks.
#include "games/hbdd/rules.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hbdd {

// The cell pitch of the boards the creation tool makes, canvas units.
inline constexpr float kCellPitch = 128;
// The side of the square each board is scaled to fit on the stage.
inline constexpr float kBoardSide = 320;

struct LevelCell {
    CellPos at;                // the cell's board position (lItemControy.dicPosition)
    float px = 0, py = 0;      // its local position in its row
    bool black = false;        // lItemControy.isDiscolour
};

struct LevelFile {
    float x = 0, y = 0;   // the board's local position under its parent
    float scale = 1;      // its uniform local scale
    std::vector<std::vector<LevelCell>> rows;  // row objects "HItem", in order
    std::vector<CellPos> solution;             // MapData.bzSave, in order

    int size() const { return static_cast<int>(rows.size()); }
    // The colour at a position (false when there is no such cell).
    bool blackAt(CellPos p) const;
};

// Parses a level text; nullopt with `error` set (a sentence naming what is
// wrong) when it is not a valid level.
std::optional<LevelFile> ParseLevel(const std::string& text, std::string& error);
// The level as JSON text, readable by ParseLevel.
std::string WriteLevel(const LevelFile& level);

// A board of n × n cells laid out as the creation tool lays it out (row r
// at height pitch × r, cell c at pitch × c), all white, centred on its
// parent and scaled by `scale`.
LevelFile MakeLayout(int n, float scale, float pitch = kCellPitch);
// The scale at which an n × n board of the tool's pitch fits `side` units.
float FitScale(int n, float side);

}  // namespace hbdd
