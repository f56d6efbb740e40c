/*
 * Decides single steps of a line and checks a whole solution without any engine types. CoversStage
 * walks the given lines through Stage's cell queries and CheckLink, ticking off start cells and
 * collecting covered cells, and stops at the first broken rule.
 */
#include "games/szlx/rules.h"

#include <set>

namespace szlx {

std::vector<int> Stage::starts() const {
    std::vector<int> out;
    for (int i = 0; i < size(); ++i)
        if (isStart(i)) out.push_back(i);
    return out;
}

int Stage::cellCount() const {
    int n = 0;
    for (int v : values) n += v >= 0 ? 1 : 0;
    return n;
}

// In a grid 4 wide, 5 to 9 is a step down and passes. 3 to 4 differs by one, but 3 / 4 = 0 and 4 /
// 4 = 1 are different rows, so it fails. Equal numbers may follow each other.
bool CheckLink(int curValue, int cur, int nextValue, int next, int xcount) {
    if (nextValue < curValue) return false;
    if (next == cur + xcount || next == cur - xcount) return true;
    if (xcount == 0) return false;
    const bool sameRow = next / xcount == cur / xcount;
    return (next == cur + 1 || next == cur - 1) && sameRow;
}

namespace {

bool fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

}  // namespace

bool CoversStage(const Stage& stage, const std::vector<Line>& lines, std::string* why) {
    const std::vector<int> starts = stage.starts();
    std::set<int> unusedStarts(starts.begin(), starts.end());
    std::set<int> covered;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const std::string name = "line " + std::to_string(l + 1);
        // The empty test comes first because front() needs an element. erase returns 0 both for a
        // cell that is no start and for a start an earlier line has used.
        if (line.empty() || unusedStarts.erase(line.front()) == 0)
            return fail(why, name + " does not begin on a start cell of its own");
        for (std::size_t i = 0; i < line.size(); ++i) {
            const int cell = line[i];
            // Must precede the CheckLink call below, which indexes stage.values with this cell.
            if (!stage.isCell(cell)) return fail(why, name + " enters " + std::to_string(cell) + ", which is no cell");
            if (!covered.insert(cell).second)
                return fail(why, name + " enters cell " + std::to_string(cell) + " a second time");
            // A start cell next to another start would pass CheckLink, as 0 is not below 0, so
            // later start cells are refused separately.
            if (i > 0 && (stage.isStart(cell) ||
                          !CheckLink(stage.values[line[i - 1]], line[i - 1], stage.values[cell], cell, stage.xcount)))
                return fail(why, name + " cannot step from " + std::to_string(line[i - 1]) + " to " +
                                     std::to_string(cell));
        }
    }
    if (!unusedStarts.empty()) return fail(why, "start cell " + std::to_string(*unusedStarts.begin()) + " has no line");
    // The set holds only real cells, each once, so equal counts mean that no cell is left out.
    if (static_cast<int>(covered.size()) != stage.cellCount())
        return fail(why, std::to_string(stage.cellCount() - static_cast<int>(covered.size())) + " cells are not covered");
    return true;
}

}  // namespace szlx
