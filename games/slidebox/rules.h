#pragma once
// The rules of 方块迷途 that need no engine, shared by the scene, the level
// tools (tools/slidebox) and the tests: the level file format (reading with
// every deviation named, writing), how a level file's name gives its number,
// the level check of unpaired objects, and when a level counts as solved.
//
// The movement itself is not here: the scene moves squares by tweens and
// learns what they touched from trigger reports, while the tools step a grid
// model (tools/slidebox/moves.*); the two are kept equal by the tests that
// replay the tools' solutions through the real scene.
#include "games/slidebox/field/enumerations.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slidebox {

// A colour as a level file stores it, in the single-precision values the game
// reads, so two colours written with the same text compare equal exactly.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    // Red, green and blue exactly equal; alpha ignored.
    bool sameRgb(const Rgba& other) const { return r == other.r && g == other.g && b == other.b; }
};

// One cell of a level: what stands on it, its colour, its arrow, and (for a
// bare cell) whether it is blocked. Values outside the enumerations are kept
// as read; the game logs them when it places the level.
struct SquareBlocks {
    FieldObjectTypes block = FieldObjectTypes::Cell;
    Rgba color;
    Direction direction = Direction::Right;
    CellType cellType = CellType::Empty;
};

// A level file: `cellsSize` x = rows, y = columns (truncated), one entry per
// cell row by row from the top.
struct LevelData {
    int levelNumber = 0;  // as written; the file's name gives the level's number
    int rows = 0;
    int columns = 0;
    double scaleCoeff = 1;
    std::vector<SquareBlocks> levelSqs;

    const SquareBlocks& at(int row, int column) const { return levelSqs.at(row * columns + column); }
};

// The outcome of reading a level text. `level` is empty, and `error` says
// why, when the text is not a JSON object: nothing of it can be played.
// Otherwise every number that is missing, of the wrong type or out of range
// reads as the game reads it (0 for a missing number), and `problems` names
// each such deviation, in file order; a level with problems is not a level the
// tools accept, but the game plays what is there.
struct LevelRead {
    std::optional<LevelData> level;
    std::string error;
    std::vector<std::string> problems;
};

// The largest grid side the format allows.
inline constexpr int kMaxGridSide = 64;

LevelRead ReadLevel(std::string_view text);
// The level as pretty-printed JSON in the format's member names, one cell a line.
std::string WriteLevel(const LevelData& level);

// Level numbers: a level file is named by its number ("Level07.json" is
// level 7); the number is the decimal digits at the end of the file's name
// without extension, 1 .. kMaxLevelNumber. A name without such digits is not
// a level file.
inline constexpr int kMaxLevelNumber = 999;
std::optional<int> LevelNumberOfName(std::string_view nameWithoutExtension);
// "Level07" for 7: the name the tools write, two digits at least.
std::string LevelFileName(int number);

// The level check of the level manager, over the objects a level placed
// (`type` and colour): squares without a star of their colour (unless a
// colour changer may make the pair) and teleports without a partner, as the
// messages the game logs; empty when nothing is wrong.
struct PlacedObject {
    FieldObjectTypes type = FieldObjectTypes::Cell;
    Rgba color;
};
std::vector<std::string> CheckLevelObjects(const std::vector<PlacedObject>& objects);

// A level is solved when as many squares rest on stars of their colour as it
// has stars, and it has one.
constexpr bool AllStarsCovered(int coveredStars, int stars) { return stars > 0 && coveredStars >= stars; }

}  // namespace slidebox
